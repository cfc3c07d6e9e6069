// Sliders in the window: the number in the box follows the slider, the
// picture is the one the text gives, and sliders go with edits, undo and
// files.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>
#include <sstream>

#include "app/render/render_command.h"
#include "app/window/controllers/undo_controller.h"
#include "app/window/draw_box.h"
#include "app/window/sliders/slider_controller.h"
#include "app/window/sliders/slider_dialog.h"
#include "app/window/sliders/slider_strip.h"
#include "document/file_commands.h"
#include "support/quick_window.h"
#include "support/scratch_folder.h"
#include "support/when_open.h"

namespace curvella {
namespace {

// In this markup ^ raises what follows, up to the |. The two signs take no place in a box, which
// holds the characters x2+y2=22, so the base 2 is character 6 and a caret right behind it stands
// at 7.
constexpr const char* Circle = "x^2|+y^2|=2^2|";
// Runs from 1 to 5 in steps of 0.1, which gives steps 0 to 40. Step n writes 1 + n * 0.1, so the
// number 2 is step 10 and 3.7 is step 27.
const SliderSettings OneToFive{1, 5, 0.1, 10, SliderEnds::Once};

struct SliderWindow : ::testing::Test, testing::QuickWindow {
  SliderController& sliders = *window.sliders();

  void SetUp() override {
    window.undo()->Clear();
    Draw(Circle);
    ASSERT_TRUE(sliders.Attach(0, 7, OneToFive));  // the base, just before its raised 2
  }
  QImage Picture() const { return window.drawBox(false)->surface().Composite(); }
  // Joins the shown text and the waiting one, so a test finds a message whichever of the two holds
  // it.
  std::string Line() const { return ws.messageLine.Text + ws.messageLine.PendingMessage; }

  // curvella render --eq text at the size of the window's area.
  QImage Rendered(const std::string& equation) {
    QTemporaryDir dir;
    RenderRequest r;
    r.equations = {equation};
    r.output = dir.filePath("eq.png").toStdString();
    r.width = Picture().width();
    r.height = Picture().height();
    std::ostringstream err;
    EXPECT_EQ(RunRender(r, err), 0) << err.str();
    // QImage's == wants equal formats as well as equal pixels, so the window's frame has to be
    // brought to RGB32 too before the two are compared.
    return QImage(QString::fromStdString(r.output)).convertToFormat(QImage::Format_RGB32);
  }
};

// Checks one frame against two other ways to the same picture: drawing the finished text in the
// window, and rendering it without the window. The frame is kept before Draw replaces what the
// area shows.
TEST_F(SliderWindow, AStepWritesTheNumberAndDrawsWhatTheTextDraws) {
  sliders.SetStep(0, 27);
  EXPECT_EQ(Markup(0), "x^2|+y^2|=3.7^2|");
  const QImage frame = Picture();
  Draw("x^2|+y^2|=3.7^2|");
  EXPECT_EQ(Picture(), frame);
  EXPECT_EQ(frame.convertToFormat(QImage::Format_RGB32), Rendered("x^(2)+y^(2)=3.7^(2)"));
  EXPECT_TRUE(prompts.messages.empty());
}

// The first frame of a surface shows the 3D area, which is sized then.
TEST_F(SliderWindow, ASurfaceFrameIsTheSurfacesDrawing) {
  ws.equations.boxes[0].ticked = false;
  window.formulaList()->AddEquation();
  window.formulaList()->box(1)->setBoxChars(EquationFromMarkup("z=2*sin(x)*cos(y)"));
  ws.equations.boxes[1].ticked = true;
  ASSERT_TRUE(sliders.Attach(1, 3, {1, 3, 0.5, 10, SliderEnds::Loop}));
  // The hidden 3D area takes the new size when it is shown.
  window.resize(900, 640);
  // Steps of 0.5 from 1 make step 2 the value 1 + 2 * 0.5 = 2, the number already there. The text
  // stays as it is, so the Draw button below must give this same frame.
  sliders.SetStep(1, 2);
  EXPECT_EQ(Markup(1), "z=2*sin(x)*cos(y)");
  ASSERT_TRUE(ws.view.View3D);
  const QImage frame = window.drawBox(true)->surface().Composite();
  window.DrawButtonClicked();
  EXPECT_EQ(window.drawBox(true)->surface().Composite(), frame);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SliderWindow, TheStripShowsTheSliderAndMovesTheNumber) {
  SliderStrip& strip = sliders.strip();
  ASSERT_TRUE(strip.isVisible());
  ASSERT_EQ(strip.rowCount(), 1);
  // Numbers are counted from the left of the box, exponents included: the 2 over x, the 2 over y,
  // then the base.
  EXPECT_EQ(strip.findChild<QLabel*>("SliderName(0)")->text(), "Box 1, number 3");
  EXPECT_EQ(strip.findChild<QLabel*>("SliderValue(0)")->text(), "2");
  EXPECT_EQ(strip.bar(0)->maximum(), 40);
  EXPECT_EQ(strip.bar(0)->value(), 10);
  // A value set from code sends the same valueChanged signal as a drag, so the text and the label
  // follow: 1 + 40 * 0.1 = 5.
  strip.bar(0)->setValue(40);
  EXPECT_EQ(Markup(0), "x^2|+y^2|=5^2|");
  EXPECT_EQ(strip.findChild<QLabel*>("SliderValue(0)")->text(), "5");
  QTest::mouseClick(strip.findChild<QToolButton*>("SliderRemove(0)"), Qt::LeftButton);
  EXPECT_TRUE(ws.sliders.empty());
  EXPECT_FALSE(strip.isVisible());
  EXPECT_EQ(Markup(0), "x^2|+y^2|=5^2|");
}

// Playing once from 1 runs to 5 and stops there; Esc stops it on the way.
TEST_F(SliderWindow, PlayRunsToTheEndAndEscStopsIt) {
  ws.sliders[0].settings.speed = 1000;
  sliders.SetStep(0, 0);
  sliders.Play(0);
  QTRY_VERIFY_WITH_TIMEOUT(!sliders.playing(), 20000);
  EXPECT_EQ(Markup(0), "x^2|+y^2|=5^2|");

  // At this low speed the run is still under way when Esc arrives. The start value is in the box
  // as soon as Play returns, before the test handles another event.
  ws.sliders[0].settings.speed = 1;
  sliders.Play(0);
  EXPECT_EQ(Markup(0), "x^2|+y^2|=1^2|");  // from the start again, once was done
  ASSERT_TRUE(sliders.playing());
  QTest::keyClick(window.formulaList()->box(0), Qt::Key_Escape);
  EXPECT_FALSE(sliders.playing());
}

// The span follows edits in front of it: "1+" adds two characters and moves it from {6, 1} to {8,
// 1}. End and Left then put the caret at 9, between the base and its raised 2, so Backspace
// deletes character 8, the slider's number. The message says number 4, not 3, because the typed 1
// now counts first.
TEST_F(SliderWindow, EditingTheNumberAwayRemovesTheSliderWithAMessage) {
  FormulaBox* box = window.formulaList()->box(0);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClicks(box, "1+");
  ASSERT_EQ(ws.sliders.size(), 1u);
  EXPECT_EQ(ws.sliders[0].span, (NumberSpan{8, 1}));
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(Markup(0), "1+x^2|+y^2|=^2|");
  EXPECT_TRUE(ws.sliders.empty());
  EXPECT_NE(Line().find("The slider Box 1, number 4 was removed"), std::string::npos) << Line();
  EXPECT_FALSE(sliders.strip().isVisible());
}

TEST_F(SliderWindow, AttachingMovingAndRemovingAreOneStepEach) {
  UndoController& undo = *window.undo();
  // Flush closes a step that is still open, so the count includes the attaching and the difference
  // of one below is the move alone.
  undo.Flush();
  const int attached = undo.stack().count();
  QSlider* bar = sliders.strip().bar(0);
  bar->setFocus();
  // A tenth of 40 steps is 4, so the bar goes from 10 to 14 and the number to 1 + 14 * 0.1 = 2.4.
  QTest::keyClick(bar, Qt::Key_PageUp);
  EXPECT_EQ(Markup(0), "x^2|+y^2|=2.4^2|");  // a page is a tenth of the steps
  undo.Flush();
  EXPECT_EQ(undo.stack().count(), attached + 1);
  EXPECT_EQ(undo.stack().undoText(), "Slider");
  undo.Undo();
  EXPECT_EQ(Markup(0), Circle);
  ASSERT_EQ(ws.sliders.size(), 1u);
  EXPECT_EQ(sliders.strip().bar(0)->value(), 10);
  undo.Undo();
  EXPECT_TRUE(ws.sliders.empty());
  EXPECT_FALSE(sliders.strip().isVisible());
  undo.Redo();
  EXPECT_EQ(ws.sliders.size(), 1u);
  EXPECT_TRUE(sliders.strip().isVisible());
}

TEST_F(SliderWindow, SavedSlidersComeBackWithTheFile) {
  sliders.SetStep(0, 27);
  QTemporaryDir dir;
  const QString path = dir.filePath("circle.txt");
  prompts.fileNames = {path.toStdString()};
  window.RunMenuCommand(MenuCommand::SaveFileAs);
  ASSERT_TRUE(prompts.messages.empty()) << prompts.Texts().front();
  const SliderList saved = ws.sliders;
  prompts.answers = {PromptAnswer::Yes};
  window.RunMenuCommand(MenuCommand::NewFile);
  EXPECT_TRUE(ws.sliders.empty());
  EXPECT_FALSE(sliders.strip().isVisible());
  prompts.answers = {PromptAnswer::Yes};
  ASSERT_TRUE(window.OpenFile(path));
  EXPECT_EQ(ws.sliders, saved);
  EXPECT_EQ(Markup(0), "x^2|+y^2|=3.7^2|");
  EXPECT_EQ(sliders.strip().bar(0)->value(), 27);
}

// A slider is part of the document: New asks before one is lost.
TEST_F(SliderWindow, ASliderAloneChangesTheDocument) {
  // Saving first leaves the document unchanged, so the removal alone must bring up the question.
  // The messages are cleared after it so that the one counted below comes from New.
  QTemporaryDir dir;
  prompts.fileNames = {dir.filePath("circle.txt").toStdString()};
  window.RunMenuCommand(MenuCommand::SaveFileAs);
  sliders.Remove(0);
  prompts.messages.clear();
  prompts.answers = {PromptAnswer::Cancel};
  window.RunMenuCommand(MenuCommand::NewFile);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, NewFileChangedQuestion);
}

// The box's pop-up menu offers the slider on the number clicked; the
// dialog starts from a tenth to ten times it and refuses what it cannot step.
TEST_F(SliderWindow, TheBoxMenuOpensTheDialogOnTheNumber) {
  FormulaBox* box = window.formulaList()->box(0);
  box->setBoxChars(EquationFromMarkup("y=3*x"));
  ws.sliders.clear();
  sliders.Sync();
  const testing::WhenOpen menu(testing::OpenPopup, [](QWidget& popup) {
    for (QAction* a : static_cast<QMenu&>(popup).actions())
      if (a->objectName() == "SliderMenu" && a->isEnabled()) a->trigger();
    popup.close();
  });
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(2);
  cursor.setPosition(3, QTextCursor::KeepAnchor);
  box->setTextCursor(cursor);
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(box->viewport(), &click);
  QWidget* dialog = nullptr;
  // The dialog is looked up repeatedly until it shows. Its ends come from character 2 of y=3*x,
  // the selected 3: 3 / 10 = 0.3 and 3 * 10 = 30.
  QTRY_VERIFY((dialog = window.findChild<QWidget*>("SliderDialog")) && dialog->isVisible());
  EXPECT_EQ(dialog->findChild<QLineEdit*>("SliderMin")->text(), "0.3");
  EXPECT_EQ(dialog->findChild<QLineEdit*>("SliderMax")->text(), "30");
  // 0.1 lies below the minimum of 0.3. The refusal leaves the dialog open, so the entry can be
  // corrected and OK pressed again.
  dialog->findChild<QLineEdit*>("SliderMax")->setText("0.1");
  QTest::mouseClick(dialog->findChild<QPushButton*>("SliderOK"), Qt::LeftButton);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, BadSliderSettingsText);
  EXPECT_TRUE(dialog->isVisible());
  dialog->findChild<QLineEdit*>("SliderMax")->setText("5");
  QTest::mouseClick(dialog->findChild<QPushButton*>("SliderOK"), Qt::LeftButton);
  ASSERT_EQ(ws.sliders.size(), 1u);
  EXPECT_EQ(ws.sliders[0].span, (NumberSpan{2, 1}));
  EXPECT_EQ(ws.sliders[0].settings.max, 5);
}

// Save Animation writes every step as a frame of an animated PNG.
TEST_F(SliderWindow, SaveAnimationWritesEveryStep) {
  QTemporaryDir dir;
  const QString path = dir.filePath("circle.png");
  prompts.fileNames = {path.toStdString()};
  const testing::WhenOpen size(testing::ModalNamed("AnimationSize"), [](QWidget& dialog) {
    dialog.findChild<QSpinBox*>("animationWidth")->setValue(120);
    dialog.findChild<QSpinBox*>("animationHeight")->setValue(90);
    dialog.findChild<QSpinBox*>("animationRate")->setValue(25);
    static_cast<QDialog&>(dialog).accept();
  });
  QTest::mouseClick(sliders.strip().findChild<QToolButton*>("SliderSave(0)"), Qt::LeftButton);
  EXPECT_TRUE(size.acted());
  EXPECT_TRUE(prompts.messages.empty()) << prompts.Texts().front();
  const QByteArray png = QByteArray::fromStdString(testing::Contents(path.toStdString()));
  // acTL is the control chunk of an animated PNG. Its four-letter name is followed by the number
  // of frames as a big-endian 32-bit value, hence the + 4. Steps 0 to 40 make 41 frames.
  const qsizetype control = png.indexOf("acTL");
  ASSERT_GT(control, 0);
  EXPECT_EQ(qFromBigEndian<quint32>(png.constData() + control + 4), 41u);
  EXPECT_EQ(QImage::fromData(png).size(), QSize(120, 90));
  EXPECT_EQ(Markup(0), Circle);  // the box keeps its value
}

// A slider changes nothing the language refuses or accepts.
TEST_F(SliderWindow, RefusalsAreTheSameWithSliders) {
  // Draws y=a*x from the second box and returns the messages that come up. The text is set anew
  // and old messages are dropped in each call, so the results with and without the slider can be
  // compared as they are.
  const auto refusal = [this] {
    window.formulaList()->box(1)->setBoxChars(EquationFromMarkup("y=a*x"));
    ws.equations.boxes[1].shown = ws.equations.boxes[1].ticked = true;
    prompts.messages.clear();
    window.DrawButtonClicked();
    return prompts.Texts();
  };
  const std::vector<std::string> withSlider = refusal();
  ASSERT_FALSE(withSlider.empty());
  sliders.Remove(0);
  EXPECT_EQ(refusal(), withSlider);
}

}  // namespace
}  // namespace curvella
