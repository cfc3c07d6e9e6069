/*
 * Saves pictures of the graph through the real window, menus and dialogs, then opens the written
 * files to see what they hold. Most tests build an ExportWindow, which has y=2 already drawn, and
 * go through the pop-up menu with a recorded file name; one test runs the real file dialog
 * instead, for its question about replacing a file. Because menus and dialogs hold up the call
 * that opens them, the code that answers them is registered beforehand in WhenOpen objects, which
 * must stay alive until that call returns. Pictures are judged by size, by exact curve colour, or
 * by the text of the SVG or PDF.
 */
#include "app/render/picture_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <optional>
#include <string>

#include "app/window/draw_box.h"
#include "app/window/main_window.h"
#include "app/window/panels/menu_table.h"
#include "app/workspace.h"
#include "document/box_markup.h"
#include "document/file_commands.h"
#include "platform/qt_prompts.h"
#include "support/file_size_limit.h"
#include "support/pdf_tools.h"
#include "support/quick_window.h"
#include "support/scratch_folder.h"
#include "support/when_open.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

const QColor kCurve(0, 0, 255);  // box 0's colour

// A window with one drawn curve, so that each save has something to show. Its prompts are
// recorded: file names are handed out from a list and messages are collected for the test to read.
struct ExportWindow : testing::QuickWindow {
  ExportWindow() { Draw("y=2"); }

  // "Save Picture As..." from the 2D area's pop-up menu; size answers the
  // size dialog when it opens.
  void SaveThroughPopUp(const std::string& file, std::optional<QSize> size) {
    prompts.fileNames = {file};
    // Lives outside the if so that it is still watching when the menu entry is triggered and can
    // be asked afterwards whether it acted. With no size given, nothing is set to answer a size
    // dialog, which suits a save that is refused before one opens.
    std::optional<testing::WhenOpen> sizeDialog;
    if (size)
      sizeDialog.emplace(testing::ModalNamed("PictureSize"), [size](QWidget& dialog) {
        dialog.findChild<QSpinBox*>("pictureWidth")->setValue(size->width());
        dialog.findChild<QSpinBox*>("pictureHeight")->setValue(size->height());
        static_cast<QDialog&>(dialog).accept();
      });
    bool found = false;
    const testing::WhenOpen popUp(testing::OpenPopup, [&](QWidget& popup) {
      for (QAction* a : static_cast<QMenu&>(popup).actions())
        if (a->text() == "Save &Picture As...") {
          found = true;
          a->trigger();
        }
      // Closed whether or not the entry was found, so a missing entry ends in the failed check on
      // found rather than in a menu left open.
      popup.close();
    });
    // The menu, the save and the size dialog all have to finish inside this click, since found and
    // acted() are read directly after it.
    QTest::mouseClick(window.drawBox(false), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(found) << "no Save Picture As... on the pop-up menu";
    if (sizeDialog) {
      EXPECT_TRUE(sizeDialog->acted());
    }
  }
};

// Counts exact matches only; a pixel blended with the background at a line's edge is not counted.
// The comparison yields 0 or 1, which is added to the count.
int PixelsOf(const QImage& image, QColor colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
  return count;
}

TEST(PictureExport, PngHasTheChosenSizeAndShowsTheCurve) {
  testing::ScratchFolder dir;
  ExportWindow q;
  const std::string file = (dir / "graph.png").string();
  q.SaveThroughPopUp(file, QSize(320, 240));
  // The streamed text is evaluated only when the check fails, that is when there is a message, so
  // front() is not called on an empty list.
  EXPECT_TRUE(q.prompts.messages.empty()) << q.prompts.Texts().front();
  const QImage image(QString::fromStdString(file));
  ASSERT_EQ(image.size(), QSize(320, 240));
  // A line across the picture, not a few stray pixels.
  EXPECT_GT(PixelsOf(image, kCurve), 200);
}

TEST(PictureExport, SvgIsDrawnInLines) {
  testing::ScratchFolder dir;
  ExportWindow q;
  const std::string file = (dir / "graph.svg").string();
  q.SaveThroughPopUp(file, QSize(640, 480));
  const std::string svg = testing::Contents(file);
  EXPECT_TRUE(svg.find("<path") != std::string::npos || svg.find("<polyline") != std::string::npos);
  EXPECT_NE(svg.find("#0000ff"), std::string::npos) << "no curve";
  // An embedded bitmap would also show the curve, so its absence is what proves the drawing was
  // written as lines.
  EXPECT_EQ(svg.find("<image"), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 640 480\""), std::string::npos) << svg.substr(0, 400);
}

TEST(PictureExport, PdfHoldsNoPictureAndTheAxisNumbersAsText) {
  testing::ScratchFolder dir;
  ExportWindow q;
  const std::string file = (dir / "graph.pdf").string();
  q.SaveThroughPopUp(file, QSize(640, 480));
  // The file can be missing without any message having been recorded, so the list is tested before
  // front() is used.
  ASSERT_TRUE(std::filesystem::exists(file)) << (q.prompts.messages.empty() ? "" : q.prompts.Texts().front());
  EXPECT_EQ(testing::PdfImageCount(QString::fromStdString(file)), 0);
  // Splitting at white space makes the check compare whole words: a label such as 12 or -20 does
  // not pass for 2 or -2.
  const QStringList words =
      testing::PdfWords(QString::fromStdString(file)).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  EXPECT_TRUE(words.contains("2") && words.contains("-2")) << words.join(' ').toStdString();
}

struct ReplaceCase {
  const char* name;
  QMessageBox::StandardButton answer;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }

class ReplaceQuestion : public ::testing::TestWithParam<ReplaceCase> {};

// The real file dialog asks before it replaces a file, as for every save;
// No leaves the old file byte for byte.
TEST_P(ReplaceQuestion, TheFileDialogAsksFirst) {
  testing::ScratchFolder dir;
  const auto file = dir / "graph.png";
  testing::Put(file, "old picture");
  // Taken after the old picture is in place, so the comparison at the end covers its contents as
  // well as any extra file.
  const auto before = dir.Snapshot();
  // The real prompts, not the recorded ones, because the question under test belongs to Qt's own
  // file dialog.
  QtPrompts prompts;
  Workspace ws(prompts);
  ws.equations.boxes[0].sourceText = "y=2";
  ws.equations.boxes[0].ticked = true;
  const bool replace = GetParam().answer == QMessageBox::Yes;
  QString question;
  const testing::WhenOpen fileDialog(
      [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
      [&](QWidget& w) {
        auto& dialog = static_cast<QFileDialog&>(w);
        // Registered before accept() is called, since the question opens inside that call and must
        // be answered before it can return.
        const testing::WhenOpen answer([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                                       [&](QWidget& box) {
                                         question = static_cast<QMessageBox&>(box).text();
                                         static_cast<QMessageBox&>(box).button(GetParam().answer)->click();
                                       });
        dialog.selectFile(QString::fromStdString(file.string()));
        // Called through QDialog because QFileDialog declares its override protected; the call is
        // virtual and still reaches that override.
        static_cast<QDialog&>(dialog).accept();   // the file dialog's own accept, which asks
        // After No the file dialog is still open and SavePictureAs is still waiting for it.
        // Cancelling it lets the save return false; after Yes the dialog is already hidden and
        // this is skipped.
        if (dialog.isVisible()) dialog.reject();  // No keeps the dialog open
      });
  std::optional<testing::WhenOpen> sizeDialog;
  // Only a confirmed replacement gets as far as asking for the size. The values 100 by 80 differ
  // from the 600 by 400 passed in, so the final check shows that the typed size was used.
  if (replace)
    sizeDialog.emplace(testing::ModalNamed("PictureSize"), [](QWidget& dialog) {
      dialog.findChild<QSpinBox*>("pictureWidth")->setValue(100);
      dialog.findChild<QSpinBox*>("pictureHeight")->setValue(80);
      static_cast<QDialog&>(dialog).accept();
    });
  EXPECT_EQ(SavePictureAs(ws, false, QSize(600, 400), "", nullptr), replace);
  // Checked for both answers: an empty text here would mean that the old file was at stake without
  // the user being asked.
  EXPECT_TRUE(question.contains("already exists")) << question.toStdString();
  if (replace)
    EXPECT_EQ(QImage(QString::fromStdString(file.string())).size(), QSize(100, 80));
  else
    EXPECT_EQ(dir.Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(PictureExport, ReplaceQuestion,
                         ::testing::Values(ReplaceCase{"No", QMessageBox::No}, ReplaceCase{"Yes", QMessageBox::Yes}),
                         [](const ::testing::TestParamInfo<ReplaceCase>& info) {
                           return std::string(info.param.name);
                         });

enum class WriteFault { ReadOnlyFolder, MissingFolder, DiskFull };

void PrintTo(WriteFault f, std::ostream* os) {
  *os << (f == WriteFault::ReadOnlyFolder ? "read-only folder" : f == WriteFault::MissingFolder ? "missing" : "full");
}

// Each case makes the write fail at a different point: the folder refuses new files, the folder is
// absent, or the data no longer fits.
class PictureWriteFault : public ::testing::TestWithParam<WriteFault> {};

// The picture is written beside the target and renamed: a write that fails
// says so, naming the file, and leaves nothing behind.
TEST_P(PictureWriteFault, SaysSoAndLeavesNoFile) {
  // Root may write into a folder of mode 0555, so the save would succeed and there would be no
  // failure to examine.
  if (GetParam() == WriteFault::ReadOnlyFolder && ::geteuid() == 0)
    GTEST_SKIP() << "folder permissions do not hold for root";
  testing::ScratchFolder dir;
  // Created in each case, even where the target lies in the absent folder, so that the emptiness
  // check at the end has a folder to look at.
  std::filesystem::create_directory(dir / "pictures");
  const auto folder = dir / (GetParam() == WriteFault::MissingFolder ? "missing" : "pictures");
  const std::string file = (folder / "graph.png").string();
  ExportWindow q;
  if (GetParam() == WriteFault::ReadOnlyFolder) std::filesystem::permissions(folder, std::filesystem::perms(0555));
  std::optional<testing::FileSizeLimit> limit;
  // A limit of 16 bytes stands in for a full disk. A PNG needs 33 bytes for its signature and
  // header chunk alone, so even the smallest picture exceeds it.
  if (GetParam() == WriteFault::DiskFull) limit.emplace(16);
  q.SaveThroughPopUp(file, QSize(200, 150));
  // Lifted as soon as the save is over, so the limit does not touch later writes by the test
  // process.
  limit.reset();
  // Write permission is given back so that the scratch folder can be cleared. In the other two
  // cases this changes nothing that matters.
  std::filesystem::permissions(dir / "pictures", std::filesystem::perms(0755));
  ASSERT_EQ(q.prompts.messages.size(), 1u);
  const testing::RecordedMessage& m = q.prompts.messages[0];
  // Only the start is compared; the reason after the line break differs between the three
  // failures.
  EXPECT_TRUE(m.text.starts_with("The picture could not be saved to " + file + ":\n")) << m.text;
  EXPECT_EQ(m.title, FileErrorTitle);
  EXPECT_EQ(m.icon, PromptIcon::Warning);
  // An empty folder rules out both a partial target and a leftover temporary file beside it.
  EXPECT_TRUE(std::filesystem::is_empty(dir / "pictures"));
}

INSTANTIATE_TEST_SUITE_P(PictureExport, PictureWriteFault,
                         ::testing::Values(WriteFault::ReadOnlyFolder, WriteFault::MissingFolder, WriteFault::DiskFull),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // wording of PrintTo, with its spaces and hyphen, cannot serve here.
                           switch (info.param) {
                             case WriteFault::ReadOnlyFolder: return std::string("ReadOnlyFolder");
                             case WriteFault::MissingFolder: return std::string("MissingFolder");
                             default: return std::string("DiskFull");
                           }
                         });

// The File row's button saves the area on show, at that area's size unless
// the user changes it.
TEST(PictureExport, TheFileRowButtonSavesTheVisibleAreaAtItsSize) {
  testing::ScratchFolder dir;
  ExportWindow q;
  const std::string file = (dir / "graph.png").string();
  q.prompts.fileNames = {file};
  // Accepts the dialog without touching its fields, so the saved size is whatever the dialog
  // proposed.
  const testing::WhenOpen sizeDialog(testing::ModalNamed("PictureSize"),
                                     [](QWidget& dialog) { static_cast<QDialog&>(dialog).accept(); });
  auto* button = q.window.findChild<QWidget*>(QString("MenuButton(%1)").arg(ButtonOf(MenuCommand::SavePicture)));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(sizeDialog.acted());
  const QImage image(QString::fromStdString(file));
  EXPECT_EQ(image.size(), q.window.drawBox(false)->size());
  EXPECT_GT(PixelsOf(image, kCurve), 200);
}

// Whether the picture shows one of the boxes' colours along the line y.
bool ShowsLineAt(const ExportWindow& q, const QImage& image, double y) {
  // Collects the colours of the first two boxes, so a line counts no matter which of them drew it.
  // That matters where box 0 is edited to y=-2.
  std::vector<QColor> colours;
  for (int k = 0; k < 2; ++k) {
    const Colour c = q.ws.equations.boxes[k].style2D.Color1;
    colours.emplace_back(RedOf(c), GreenOf(c), BlueOf(c));
  }
  // One matching pixel at any of the three places is enough, so a label or axis covering the curve
  // at one x does not hide it. Positions come from the current view, so the picture must have the
  // drawing area's size.
  for (double x : {-3.0, 0.5, 4.0}) {
    const PixelPos p = WorldToPixel2D(q.ws.view, ViewCenterOf(q.ws.axis), x, y);
    // Looks at five rows, two either side of the computed one, to allow for rounding and pen
    // placement. Rows outside the picture are skipped by valid().
    for (int dy = -2; dy <= 2; ++dy)
      for (const QColor& colour : colours)
        if (image.valid(qRound(p.x), qRound(p.y) + dy) && image.pixelColor(qRound(p.x), qRound(p.y) + dy) == colour)
          return true;
  }
  return false;
}

// A user action after y=2 was drawn, and which of the lines y=2 and y=-2 the saved picture must
// then show.
struct ShownCase {
  const char* name;
  void (*after)(ExportWindow& q);  // what the user does after drawing y=2 in box 0
  bool line2, lineMinus2;          // what the area shows
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ExportedGraphs : public ::testing::TestWithParam<ShownCase> {};

// The picture holds what the last passes drew on the area, whatever was
// ticked or typed since.
TEST_P(ExportedGraphs, AreThoseTheAreaShows) {
  const ShownCase& c = GetParam();
  testing::ScratchFolder dir;
  ExportWindow q;
  c.after(q);
  const std::string file = (dir / "graph.png").string();
  // Saved at the area's own size because ShowsLineAt looks for the lines at the area's pixel
  // positions.
  q.SaveThroughPopUp(file, q.window.drawBox(false)->size());
  EXPECT_TRUE(q.prompts.messages.empty()) << q.prompts.Texts().front();
  const QImage image(QString::fromStdString(file));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(ShowsLineAt(q, image, 2), c.line2);
  EXPECT_EQ(ShowsLineAt(q, image, -2), c.lineMinus2);
}

// Adds y=-2 in a new box and ticks it but does not draw. Alone it must leave the picture with y=2
// only; followed by the Draw button, both lines appear.
void TickANewBox(ExportWindow& q) {
  const int row = q.window.formulaList()->AddEquation();
  q.window.formulaList()->box(row)->setBoxChars(EquationFromMarkup("y=-2"));
  q.ws.equations.boxes[row].ticked = true;
}

// The cases set the workspace against the drawn area. Editing or unticking box 0 leaves y=2 in the
// picture, because no new pass has run; cleaning the area removes it although the box stays
// ticked.
INSTANTIATE_TEST_SUITE_P(
    PictureExport, ExportedGraphs,
    ::testing::Values(
        ShownCase{"ABoxTickedSince", TickANewBox, true, false},
        ShownCase{"ABoxTickedAndDrawn",
                  [](ExportWindow& q) {
                    TickANewBox(q);
                    q.window.DrawButtonClicked();
                  },
                  true, true},
        ShownCase{"TheBoxEditedSince",
                  [](ExportWindow& q) { q.window.formulaList()->box(0)->setBoxChars(EquationFromMarkup("y=-2")); },
                  true, false},
        ShownCase{"TheBoxUntickedSince", [](ExportWindow& q) { q.ws.equations.boxes[0].ticked = false; }, true, false},
        ShownCase{"TheAreaCleaned", [](ExportWindow& q) { q.window.ClearDrawing(); }, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureExport, ANameOfAnotherTypeIsRefused) {
  testing::ScratchFolder dir;
  ExportWindow q;
  const std::string file = (dir / "graph.gif").string();
  // No size is passed because the name is refused before a size is asked for. The checks then
  // expect exactly one message and an empty folder.
  q.SaveThroughPopUp(file, std::nullopt);
  EXPECT_EQ(q.prompts.Texts(), std::vector<std::string>{PictureTypeRefusedText(QString::fromStdString(file))});
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace curvella
