/*
 * Tests the print preview, the label text dialog and the printer form through their real widgets,
 * down to the files they write. File names, messages and label texts are scripted in advance, and
 * modal dialogs are answered by a helper prepared before they open. Pictures are judged by their
 * pixels, and the PDF by its contents and the text extracted from it. Lengths on paper are in
 * twips, 15 to a screen pixel.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>

#include "plot/draw_hooks.h"
#include "print/page_drawing.h"
#include "print/ui/preview.h"
#include "print/ui/printer_form.h"
#include "print/ui/text_dialog.h"
#include "support/file_size_limit.h"
#include "support/plot_fixture.h"
#include "support/scratch_folder.h"
#include "support/when_open.h"

namespace curvella {
namespace {

// Width and height in twips, upright: 210 x 297 mm at 1440 twips to the inch.
constexpr PaperSize A4{11906, 16838};

struct PreviewFixture : ::testing::Test {
  testing::PlotFixture t;
  // The replies to the coming requests for a label text, first in, first out; an empty queue acts
  // as a cancelled dialog.
  std::deque<std::optional<LabelText>> answers;
  std::unique_ptr<Preview> preview;
  QTemporaryDir dir;

  void SetUp() override {
    PreviewContext context;
    context.paper = [] { return std::optional<PaperSize>(A4); };
    context.mainPenWidth = [] { return 1; };
    context.askText = [this](const LabelText&) {
      if (answers.empty()) return std::optional<LabelText>();
      // Copied before the pop, which destroys the element that front refers to.
      auto a = answers.front();
      answers.pop_front();
      return a;
    };
    context.pictureFolder = dir.path();
    preview = std::make_unique<Preview>(t.viewSlice(), t.plotSlice(), t.prompts, std::move(context));
  }

  // The answer must be queued before InsertText asks for it. An answer that is not asked for stays
  // at the front for the next request.
  void Insert(const std::string& text) {
    answers.push_back(LabelText{text, FontSpec{"DejaVu Sans", 18}, MakeColour(0, 0, 255)});
    preview->InsertText();
  }
};

TEST_F(PreviewFixture, PortraitSwapsThePageAndKeepsTheMainView) {
  ASSERT_TRUE(t.Compile("y=x"));
  // Copies of the main window's view and range texts, compared after the page has been drawn in
  // both orientations.
  const ViewState before = t.view;
  const auto rangeBefore = t.range.text;
  preview->Refresh();
  EXPECT_EQ(preview->page().Width(), 989);
  EXPECT_EQ(preview->page().Height(), 660);
  preview->SetPortrait(true);
  EXPECT_EQ(preview->page().Width(), 660);
  EXPECT_EQ(preview->page().Height(), 989);
  EXPECT_EQ(t.view.CenterPixelX, before.CenterPixelX);
  EXPECT_EQ(t.range.text, rangeBefore);
  // Drawing on the page borrows the plot's state; the target must be released again afterwards, or
  // the main window would go on drawing to the page.
  EXPECT_EQ(t.draw.DrawTarget, nullptr);
  // The graph is on the page: another equation gives another picture.
  const QImage first = preview->page().Composite();
  // Changes only the equation, so a different picture proves that the graph itself is on the page
  // and not just the axes.
  ASSERT_TRUE(t.Compile("y=-x"));
  preview->Refresh();
  EXPECT_NE(preview->page().Composite(), first);
  EXPECT_TRUE(t.prompts.messages.empty());
}

TEST_F(PreviewFixture, QuarterSizeDrawsOnlyInTheTopLeftQuarter) {
  ASSERT_TRUE(t.Compile("y=x"));
  preview->SelectSize(3);  // 25%
  const QImage page = preview->page().Composite();
  const int w = page.width(), h = page.height();
  int inside = 0, outside = 0;
  // Looking at every second pixel both ways is enough here and saves three quarters of the slow
  // pixelColor calls.
  for (int y = 0; y < h; y += 2)
    for (int x = 0; x < w; x += 2) {
      if (page.pixelColor(x, y) == Qt::white) continue;
      (x <= w / 4 + 1 && y <= h / 4 + 1 ? inside : outside)++;
    }
  // Without this an empty page would pass, since it has no ink outside the quarter either.
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(PreviewFixture, LabelsGoWhereRightClickedOrTopLeftAndTheTwelfthIsRefused) {
  // The release point serves the next insertion only: the first label lands at 30, 40 and the
  // second falls back to 2, 2.
  preview->PageRightRelease(30, 40);
  Insert("at the pointer");
  EXPECT_EQ(preview->labelWidget(0)->pos(), QPoint(30, 40));
  Insert("from the menu");
  EXPECT_EQ(preview->labelWidget(1)->pos(), QPoint(2, 2));
  // Two labels exist already, so this fills the remaining places, and the insertion after it is
  // one too many.
  for (int i = 2; i < PreviewLabelCount; ++i) Insert("more");
  Insert("twelfth");
  int shown = 0;
  // Each shown flag adds 0 or 1, so the sum is the number of visible labels.
  for (const PreviewLabel& l : preview->labels()) shown += l.shown;
  EXPECT_EQ(shown, PreviewLabelCount);
  for (const PreviewLabel& l : preview->labels()) EXPECT_NE(l.caption, "twelfth");

  // Clicking a label picks the one that MoveLabel and DeleteLabel act on.
  preview->ClickLabel(1);
  preview->MoveLabel();
  preview->PagePointerMove(300, 200);
  const QLabel* moved = preview->labelWidget(1);
  // While moving, the label is centred on the pointer across and sits one pixel below it, so y =
  // 200 gives 201.
  EXPECT_EQ(moved->pos(), QPoint(300 - moved->width() / 2, 201));
  // A click on the page drops the label and ends the move.
  preview->PageClick();
  EXPECT_FALSE(preview->moving());
  preview->ClickLabel(1);
  preview->DeleteLabel();
  EXPECT_FALSE(preview->labels()[1].shown);
}

TEST_F(PreviewFixture, SavingBurnsLabelsInAndCancelWritesNothing) {
  preview->Refresh();
  Insert("LABEL");
  const QString first = dir.filePath("first.bmp"), second = dir.filePath("second.png");
  // One entry for each save below; the empty last one stands for a cancelled file dialog.
  t.prompts.fileNames = {first.toStdString(), second.toStdString(), std::nullopt};
  ASSERT_TRUE(preview->SaveAsPicture());
  ASSERT_TRUE(preview->SaveAsPicture());
  EXPECT_FALSE(preview->SaveAsPicture());
  // The format is named explicitly, so a file whose contents do not match its extension loads as a
  // null image.
  const QImage a(first, "BMP"), b(second, "PNG");
  ASSERT_FALSE(a.isNull());
  ASSERT_FALSE(b.isNull());
  // Counts clearly blue pixels near the top left corner, where a label inserted without a right
  // click is placed. The limit on red leaves out the white paper.
  auto inked = [](const QImage& image) {
    int n = 0;
    for (int y = 2; y < 40; ++y)
      for (int x = 2; x < 150; ++x) n += image.pixelColor(x, y).blue() > 150 && image.pixelColor(x, y).red() < 100;
    return n;
  };
  EXPECT_GT(inked(a), 20);
  // The second save must still contain the label: saving draws it into the file without using it
  // up.
  EXPECT_GE(inked(b), inked(a));
  EXPECT_TRUE(t.prompts.messages.empty());
}

TEST_F(PreviewFixture, AFailedSaveSaysSoAndKeepsTheOldPicture) {
  preview->Refresh();
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "disk full" : "read-only");
    testing::ScratchFolder folder;
    const auto target = folder / "old.png";
    testing::Put(target, "old picture");
    if (!full) std::filesystem::permissions(target, std::filesystem::perms(0444));
    // Taken after the permissions are set, so any difference later comes from the save itself.
    const auto before = folder.Snapshot();
    t.prompts.messages.clear();
    t.prompts.fileNames = {target.string()};
    // Optional, so that the limit exists in the disk-full round alone and can be lifted at a
    // chosen moment.
    std::optional<testing::FileSizeLimit> limit;
    if (full) limit.emplace(16);
    EXPECT_FALSE(preview->SaveAsPicture());
    // Lifted before the checks, which may themselves need to write output.
    limit.reset();
    EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Error Saving File!"});
    EXPECT_EQ(folder.Snapshot(), before);
  }
}

TEST_F(PreviewFixture, ClosingDuringARefreshStopsItAndUnloadsTheWindow) {
  // Scanned equations at a Quality that makes the pass far longer than the
  // preview's yield budget, however fast the machine: it yields to the close.
  ASSERT_TRUE(t.CompileBoxes({"sin(x*y)=cos(x+y)", "x^2+y^2=25", "sin(x)=cos(y)"}));
  for (int i = 0; i < 3; ++i) t.equations.boxes[i].style2D.Quality = 8000;
  // The window deletes itself when closed, so the unique_ptr has to give it up first or it would
  // be deleted twice. The QPointer turns null at that deletion.
  QPointer<Preview> window = preview.release();
  bool closedWhileRefreshing = false;
  // A zero timer fires the next time events are processed, which happens when the refresh yields,
  // so the close arrives in the middle of the pass.
  QTimer::singleShot(0, [&] {
    closedWhileRefreshing = window->refreshing();
    window->close();
  });
  window->Refresh();
  EXPECT_TRUE(closedWhileRefreshing);
  // The window must outlive the pass that is still running inside it; it may go only after Refresh
  // has returned.
  ASSERT_FALSE(window.isNull());
  EXPECT_TRUE(window->pass().StopDrawing);
  EXPECT_FALSE(t.draw.StopDrawing);  // the main window's pass is not the page's
  // Waiting here runs the event loop, which lets the postponed deletion take place.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
}

TEST(TextDialog, OkGivesTextFontAndColourCancelGivesNothing) {
  const FontSpec chosenFont{"DejaVu Serif", 14, true};
  Choosers choosers{[](Colour, QWidget*) { return std::optional<Colour>(MakeColour(0, 128, 0)); },
                    [&](const FontSpec&, QWidget*) { return std::optional<FontSpec>(chosenFont); }};
  TextDialog dialog(choosers);
  // Kept outside the lambda so that the helper is still alive while AskLabelText runs the dialog.
  std::unique_ptr<testing::WhenOpen> answer;
  // Prepares the reply for one opening: fill in the text, pick colour and font through the
  // choosers, then press the given button.
  auto answerWith = [&](const char* button) {
    answer =
        std::make_unique<testing::WhenOpen>([&dialog]() -> QWidget* { return dialog.isVisible() ? &dialog : nullptr; },
                                            [button](QWidget& open) {
                                              open.findChild<QPlainTextEdit*>("Text1")->setPlainText("Note");
                                              open.findChild<QPushButton*>("ColorButton")->click();
                                              open.findChild<QPushButton*>("FontButton")->click();
                                              open.findChild<QPushButton*>(button)->click();
                                            });
  };
  // Has to come before AskLabelText, which does not return until the dialog has been answered.
  answerWith("OKButton");
  const auto text = AskLabelText(dialog, {"", FontSpec{"Arial", 18}, 0});
  ASSERT_TRUE(text);
  EXPECT_FALSE(dialog.isCancelled);
  EXPECT_EQ(text->text, "Note");
  EXPECT_EQ(text->font, chosenFont);
  EXPECT_EQ(text->colour, MakeColour(0, 128, 0));
  answerWith("CancelButton");
  // The helper changes text, colour and font before pressing Cancel, so the empty result shows
  // that those edits are dropped.
  EXPECT_FALSE(AskLabelText(dialog, *text));
  // Confirms that the second helper really pressed its button; otherwise an empty result could
  // have another cause.
  EXPECT_TRUE(answer->acted());
  EXPECT_TRUE(dialog.isCancelled);
}

// A mouse click on OK leaves the focus there; at the next opening keys
// went to OK, and the first space confirmed an empty text.
TEST(TextDialog, KeysGoToTheTextAtEveryOpeningAndABlankTextCannotBeConfirmed) {
  TextDialog dialog(Choosers{});
  // The same dialog is opened twice because the second opening is where focus left over from the
  // first would show.
  for (const char* typed : {"First", "Second label"}) {
    bool refusedBlank = false;
    const testing::WhenOpen type([&dialog]() -> QWidget* { return dialog.isVisible() ? &dialog : nullptr; },
                                 [&](QWidget&) {
                                   auto* ok = dialog.findChild<QPushButton*>("OKButton");
                                   // The keys go to whatever has the focus, not to the text box by
                                   // name, since the focus is the very thing under test.
                                   QWidget* keys = dialog.focusWidget();
                                   ASSERT_NE(keys, nullptr);
                                   QTest::keyClicks(keys, " ");
                                   // Read right after the space: the dialog must still be open,
                                   // with OK disabled, because blanks alone are not a label.
                                   refusedBlank = dialog.isVisible() && !ok->isEnabled();
                                   // Removes the space again, so the final text equals the typed
                                   // one exactly.
                                   QTest::keyClick(keys, Qt::Key_Backspace);
                                   QTest::keyClicks(keys, typed);
                                   // Clicking with the mouse moves the focus to OK, which sets up
                                   // the situation for the next round.
                                   QTest::mouseClick(ok, Qt::LeftButton);
                                 });
    const auto text = AskLabelText(dialog, {"", FontSpec{"Arial", 18}, 0});
    ASSERT_TRUE(type.acted());
    EXPECT_TRUE(refusedBlank) << typed;
    ASSERT_TRUE(text) << typed;
    EXPECT_EQ(text->text, typed);
  }
}

// A 300 x 200 picture, all red.
PrintPicture RedPicture() {
  return {QSize(300, 200), [](Surface& s) { s.Clear(MakeColour(255, 0, 0)); }};
}

struct PrinterFixture : ::testing::Test {
  testing::RecordingPrompts prompts;
  PrinterForm form{prompts};
  QTemporaryDir dir;
  void SetUp() override {
    // The form asks for its picture through this callback when it needs one, instead of holding a
    // finished image.
    form.setSource([] { return RedPicture(); });
  }
};

TEST_F(PrinterFixture, PrintsToPdfCentredByThePlacementRule) {
  const QString file = dir.filePath("page.pdf");
  prompts.fileNames = {file.toStdString()};
  form.setPortrait(true);
  const auto paper = form.SelectedPaper();
  ASSERT_TRUE(paper);
  ASSERT_TRUE(form.Print());
  EXPECT_TRUE(prompts.messages.empty());
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.read(4), QByteArray("%PDF"));
  // The 300 x 200 pixel picture is 4500 x 3000 twips on paper, at 15 twips to the pixel.
  const Placement expected = PlacePicture(Oriented(*paper, true), 300 * 15.0, 200 * 15.0, true);
  ASSERT_TRUE(form.lastPlacement());
  EXPECT_NEAR(form.lastPlacement()->x, expected.x, 1.0);
  EXPECT_NEAR(form.lastPlacement()->y, expected.y, 1.0);
  // Works out the rule by hand for upright paper, whose width is the smaller side. On A4 this is
  // (11906 - 4500) / 2 - 283.5 = 3419.5.
  EXPECT_NEAR(expected.x, (std::min(paper->width, paper->height) - 4500) / 2 - 283.5, 1.0);
}

TEST(PaintOnPaper, PictureSitsWhereThePlacementSaysWithTheBorderAroundIt) {
  // The paper at screen resolution, so one pixel of the picture is one here.
  const PaperSize paper = Oriented(A4, true);
  // A4 at 15 twips to the pixel rounds to 794 x 1123, the numbers used below.
  QImage out(qRound(paper.width / 15), qRound(paper.height / 15), QImage::Format_RGB32);
  out.fill(Qt::white);
  const Placement at = PlacePicture(paper, 300 * 15.0, 200 * 15.0, true);
  // The scale of 1/15 turns the twips of the placement into pixels of this image.
  ASSERT_TRUE(PaintOnPaper(out, RedPicture(), at, 1.0 / 15, true));
  // For A4, x is 3419.5 / 15, which rounds to 228, the same as 247 - 19 below.
  const int left = qRound(at.x / 15), top = qRound(at.y / 15);
  EXPECT_EQ(left, (794 - 300) / 2 - 19);  // centred, then 0.5 cm / 2 (18.9 pixels) to the left
  EXPECT_EQ(top, (1123 - 200) / 2);
  EXPECT_EQ(out.pixelColor(left + 150, top + 100), QColor(Qt::red));
  // Three pixels outside the picture the paper is white again, so the border is a thin line and
  // not a wide frame.
  EXPECT_EQ(out.pixelColor(left + 300 + 3, top + 100), QColor(Qt::white));
  EXPECT_EQ(out.pixelColor(left - 3, top + 100), QColor(Qt::white));
  // The middle of each side. The right and bottom lines lie at 300 and 200, just past the last red
  // pixel.
  for (const QPoint edge :
       {QPoint(left, top + 100), QPoint(left + 300, top + 100), QPoint(left + 150, top), QPoint(left + 150, top + 200)})
    EXPECT_EQ(out.pixelColor(edge), QColor(Qt::black)) << edge.x() << "," << edge.y();
}

TEST_F(PrinterFixture, NoPrinterSelectedFailsUnderPrintingError) {
  // Index -1 means that nothing is selected in the printer list.
  form.findChild<QComboBox*>("Combo1")->setCurrentIndex(-1);
  EXPECT_FALSE(form.Print());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, NoPrinterText);
  EXPECT_EQ(prompts.messages[0].title, "Printing Error");
  EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Error);
}

// Printing used to copy the screen's pixels: a PDF held one picture with
// tick numbers too small to read and unsearchable. Now the page is drawn on
// the PDF itself: lines and text, the numbers as large on paper as the
// screen's are on screen (a pixel is 15 twips, three quarters of a point).
TEST(PrintToPdf, ThePageIsDrawnAsLinesAndTextAtPrinterSize) {
  testing::PlotFixture t;
  testing::RecordingPrompts prompts;
  PrinterForm form(prompts);
  QTemporaryDir dir;
  const QString file = dir.filePath("page.pdf");
  prompts.fileNames = {file.toStdString()};
  form.setPortrait(false);
  form.findChild<QComboBox*>("Combo2")->setCurrentIndex(3);  // high resolution
  QPainterSurface screen(QSize(600, 400));
  // Measured with the font a new surface starts with, to give the on-screen height that the
  // printed numbers are compared with.
  const double screenNumberHeight = screen.MeasureText("4").height;
  form.setSource([&t] {
    return PrintPicture{QSize(600, 400), [&t](Surface& page) {
                          // The print pass gets its own hooks, pass state and faults, separate
                          // from those of the fixture.
                          DrawHooks hooks;
                          DrawPassState pass;
                          Faults faults;
                          DrawPrintPage(t.viewSlice(), t.plotSlice(), page, 1.0, 1, pass, hooks, faults);
                          // Set after the page is drawn, so the label uses its own font and the
                          // tick numbers are not affected.
                          page.SetFont(FontSpec{"DejaVu Sans", 18});
                          page.Text(20, 20, "Label", 0);
                        }};
  });
  ASSERT_TRUE(form.Print());
  EXPECT_TRUE(prompts.messages.empty());
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_FALSE(bytes.contains("/Subtype /Image")) << "a picture instead of lines";
  EXPECT_TRUE(bytes.contains("/FontFile")) << "no text";
  // Lines and text stay small; this also catches a page that grows far beyond what a simple plot
  // needs.
  EXPECT_LT(bytes.size(), 200 * 1024);

  QProcess text;
  // With -bbox pdftotext lists every word with its box, and the final dash sends the list to
  // standard output.
  text.start("pdftotext", {"-bbox", file, "-"});
  // A missing or failing tool counts as a test failure, not a skip, so the size check cannot
  // silently drop out.
  if (!text.waitForFinished(30000) || text.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext (poppler-utils) is needed to read the printed text";
    return;
  }
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(words.contains(">Label</word>"));
  // Each tick number's box, in points.
  static const QRegularExpression number(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">-?\d</word>)re");
  int numbers = 0;
  // Matches words made of one digit with an optional minus sign, which leaves out the label and
  // longer numbers.
  for (auto m = number.globalMatch(words); m.hasNext();) {
    const auto box = m.next();
    const double height = box.captured(4).toDouble() - box.captured(2).toDouble();
    // Captures 2 and 4 are the top and bottom of the box in points. A pixel is 0.75 points, and 30
    // percent either way allows for different font metrics.
    EXPECT_NEAR(height, screenNumberHeight * 0.75, screenNumberHeight * 0.75 * 0.3) << box.captured(0).toStdString();
    ++numbers;
  }
  // If nothing matched, the loop above would check nothing and still pass, so a minimum count is
  // required.
  EXPECT_GE(numbers, 8) << words.toStdString();
}

}  // namespace
}  // namespace curvella
