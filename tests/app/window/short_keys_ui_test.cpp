/*
 * Works the main window as a user does, by short keys, F1 and dropped files, and checks the
 * commands they lead to. KeysWindow activates the window and puts the caret in box 0; the
 * parameterised suites derive from it and run one test body over a table of cases. Questions and
 * file names come from the recording prompts: a test queues the replies before the step and reads
 * the recorded messages after it. Messages left by the set-up are cleared first, since the checks
 * compare the whole list.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <functional>

#include "app/window/draw_box.h"
#include "app/window/help/help_viewer.h"
#include "app/window/main_window.h"
#include "document/box_markup.h"
#include "document/file_commands.h"
#include "editor/short_keys.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "print/ui/preview.h"
#include "support/quick_window.h"
#include "support/when_open.h"

namespace curvella {
namespace {

// The window as a person has it: shown, active, the caret in box 0.
struct KeysWindow : ::testing::Test, testing::QuickWindow {
  // Both references are set from window, which the QuickWindow base has built by then; box uses
  // list and so has to stay below it.
  FormulaList& list = *window.formulaList();
  FormulaBox& box = *list.box(0);
  QTemporaryDir dir;

  // Window shortcuts reach the active window, so activation is waited for before the box gets the
  // focus. A failed assertion here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    box.setFocus();
  }
  std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }
  // An equation file holding one box.
  std::string FileHolding(const char* name, const char* markup) {
    // Saves through the real Save As command, so the format is the program's own. As a side effect
    // box 0 keeps the markup and the file becomes the window's current one, which the Ctrl+S case
    // relies on.
    const std::string path = PathOf(name);
    box.setBoxChars(EquationFromMarkup(markup));
    prompts.fileNames = {path};
    window.RunMenuCommand(MenuCommand::SaveFileAs);
    prompts.messages.clear();
    return path;
  }
  QString HelpTitle() const {
    auto* viewer = window.findChild<HelpViewer*>("HelpViewer");
    // findChild finds hidden widgets too, so visibility is checked apart. The empty title then
    // fails the comparison with a page name.
    if (!viewer || !viewer->isVisible()) return {};
    return viewer->findChild<QTextBrowser*>("HelpBrowser")->documentTitle();
  }
};

struct WindowKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // What the key should do, checked after it was pressed in box 0.
  std::function<void(KeysWindow&)> before;
  // Runs straight after the key press with no wait, so the command has to be finished when
  // keyClick returns.
  std::function<void(KeysWindow&)> after;
};

void PrintTo(const WindowKeyCase& c, std::ostream* os) { *os << c.name; }

// KeysWindow is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class WindowKeyTest : public KeysWindow, public ::testing::WithParamInterface<WindowKeyCase> {};

// Fills before in cases that need no set-up: calling an empty std::function would throw.
void Nothing(KeysWindow&) {}

TEST_P(WindowKeyTest, RunsItsCommandFromAFormulaBox) {
  const WindowKeyCase& c = GetParam();
  c.before(*this);
  // Sent to the box and not to the window, so the case also fails if the text editor keeps the key
  // for itself.
  QTest::keyClick(&box, c.key, c.modifiers);
  c.after(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeyTest,
    ::testing::Values(WindowKeyCase{"CtrlS", Qt::Key_S, Qt::ControlModifier,
                                    [](KeysWindow& w) { w.prompts.fileNames = {w.PathOf("saved.txt")}; },
                                    [](KeysWindow& w) {
                                      EXPECT_TRUE(w.prompts.fileNames.empty()) << "Save without a file asks for one";
                                      EXPECT_EQ(w.window.currentFile().toStdString(), w.PathOf("saved.txt"));
                                      EXPECT_TRUE(QFile::exists(w.window.currentFile()));
                                    }},
                      WindowKeyCase{"CtrlSWithAFile", Qt::Key_S, Qt::ControlModifier,
                                    [](KeysWindow& w) {
                                      w.FileHolding("current.txt", "y=1");
                                      // Differs from the saved y=1, so the y=2 read back can come
                                      // from this Ctrl+S alone.
                                      w.box.setBoxChars(EquationFromMarkup("y=2"));
                                    },
                                    [](KeysWindow& w) {
                                      QFile f(w.window.currentFile());
                                      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                                      EXPECT_TRUE(f.readAll().startsWith("y=2\r\n"));
                                    }},
                      WindowKeyCase{"CtrlShiftS", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier,
                                    [](KeysWindow& w) {
                                      // With a current file in place, a plain Save would write
                                      // first.txt again; the new name shows that this key asks
                                      // anyway.
                                      w.FileHolding("first.txt", "y=1");
                                      w.prompts.fileNames = {w.PathOf("second.txt")};
                                    },
                                    [](KeysWindow& w) {
                                      EXPECT_EQ(w.window.currentFile().toStdString(), w.PathOf("second.txt"));
                                      EXPECT_TRUE(QFile::exists(w.window.currentFile()));
                                    }},
                      WindowKeyCase{"CtrlO", Qt::Key_O, Qt::ControlModifier,
                                    [](KeysWindow& w) {
                                      // Saves, empties the window with New and checks that box 0
                                      // is empty, so the markup seen afterwards comes from the
                                      // file. The first Yes replies to New, the second to the
                                      // question of Open.
                                      const std::string path = w.FileHolding("open.txt", "y=x^2|");
                                      w.prompts.answers = {PromptAnswer::Yes};
                                      w.window.RunMenuCommand(MenuCommand::NewFile);
                                      ASSERT_EQ(w.Markup(0), "");
                                      w.prompts.messages.clear();
                                      w.prompts.fileNames = {path};
                                      w.prompts.answers = {PromptAnswer::Yes};
                                    },
                                    [](KeysWindow& w) {
                                      EXPECT_EQ(w.prompts.Texts(), std::vector<std::string>{OpenFileQuestion});
                                      EXPECT_EQ(w.Markup(0), "y=x^2|");
                                    }},
                      WindowKeyCase{"F1", Qt::Key_F1, Qt::NoModifier, Nothing,
                                    [](KeysWindow& w) { EXPECT_EQ(w.HelpTitle(), "Contents"); }},
                      WindowKeyCase{"CtrlQ", Qt::Key_Q, Qt::ControlModifier,
                                    [](KeysWindow& w) { w.prompts.answers = {PromptAnswer::No}; },
                                    [](KeysWindow& w) {
                                      EXPECT_EQ(w.prompts.Texts(), std::vector<std::string>{ExitQuestion});
                                      EXPECT_TRUE(w.window.isVisible());
                                    }},
                      WindowKeyCase{"CtrlQChanged", Qt::Key_Q, Qt::ControlModifier,
                                    [](KeysWindow& w) {
                                      // Typing makes the document a changed one, which brings the
                                      // other exit question.
                                      QTest::keyClicks(&w.box, "+1");
                                      w.prompts.answers = {PromptAnswer::Cancel};
                                    },
                                    [](KeysWindow& w) {
                                      EXPECT_EQ(w.prompts.Texts(), std::vector<std::string>{ExitChangedQuestion});
                                      EXPECT_TRUE(w.window.isVisible());
                                    }},
                      WindowKeyCase{"CtrlNStaysTheNewRow", Qt::Key_N, Qt::ControlModifier, Nothing,
                                    [](KeysWindow& w) {
                                      // The key shows a second row and leaves the sample in box 0;
                                      // the New command would have emptied it.
                                      EXPECT_TRUE(w.ws.equations.boxes[1].shown);
                                      EXPECT_EQ(w.Markup(0), testing::SampleMarkup);
                                    }},
                      WindowKeyCase{"CtrlCWithNothingSelected", Qt::Key_C, Qt::ControlModifier,
                                    [](KeysWindow&) { QApplication::clipboard()->setText("kept"); },
                                    [](KeysWindow&) { EXPECT_EQ(QApplication::clipboard()->text(), "kept"); }}),
    [](const ::testing::TestParamInfo<WindowKeyCase>& info) { return std::string(info.param.name); });

// The printer dialog is modal: it is cancelled once it is open.
TEST_F(KeysWindow, CtrlPOpensThePrinterDialog) {
  bool opened = false;
  // Set up before the key press, because keyClick returns only after the dialog has been closed.
  const testing::WhenOpen cancel(testing::ModalNamed("PrinterForm"), [&](QWidget& dialog) {
    opened = true;
    static_cast<QDialog&>(dialog).reject();
  });
  QTest::keyClick(&box, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(opened);
}

TEST_F(KeysWindow, TypedFunctionNamesDrawWithoutAFault) {
  box.setBoxChars({});
  QTest::keyClicks(&box, "y=sin(x)+cos(x)*tan(x)-abs(x)");
  EXPECT_EQ(Markup(0), "y=sin(x)+cos(x)*tan(x)-abs(x)");
  ws.equations.boxes[0].ticked = true;
  window.DrawButtonClicked();
  // The streamed text is evaluated just when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(prompts.messages.empty()) << prompts.messages.front().text;
}

// The help's table of keys is written by hand: it must not fall behind.
TEST_F(KeysWindow, TheHelpListsEveryShortKey) {
  QTest::keyClick(&box, Qt::Key_F1);
  auto* browser = window.findChild<QTextBrowser*>("HelpBrowser");
  ASSERT_NE(browser, nullptr);
  const QString page = browser->toPlainText();
  // Goes through the key table itself, so a key added there without a line in the help fails here.
  for (const ShortKey& k : ShortKeys) {
    const QString description = QString::fromLatin1(k.description.data(), k.description.size());
    EXPECT_TRUE(page.contains(description)) << k.description;
    EXPECT_TRUE(page.contains(QString::fromStdString(ShownKey(k.key)))) << k.key;
  }
}

struct DialogHelpCase {
  const char* name;
  MenuCommand command;
  const char* page;  // the title of the page F1 shows
};

void PrintTo(const DialogHelpCase& c, std::ostream* os) { *os << c.name; }

class F1InADialog : public KeysWindow, public ::testing::WithParamInterface<DialogHelpCase> {};

TEST_P(F1InADialog, ShowsTheDialogsTopicBesideIt) {
  ws.equations.boxes[0].ticked = true;
  QString shown;
  const testing::WhenOpen press([] { return QApplication::activeModalWidget(); },
                                [&](QWidget& dialog) {
                                  // The key goes to the focused control, as a real press would,
                                  // and has to find its way from there to the dialog's help;
                                  // without a focus the dialog gets it.
                                  QWidget* focus = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
                                  QTest::keyClick(focus, Qt::Key_F1);
                                  // Read while the dialog is still open, so the help has to show
                                  // beside a modal window.
                                  shown = HelpTitle();
                                  static_cast<QDialog&>(dialog).reject();
                                });
  window.RunMenuCommand(GetParam().command);
  ASSERT_TRUE(press.acted());
  EXPECT_EQ(shown, GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, F1InADialog,
    ::testing::Values(DialogHelpCase{"CalculationSetup", MenuCommand::CalculationSetup, "Calculations"},
                      DialogHelpCase{"AxisSetup", MenuCommand::AxisSetup, "Axis Setup"},
                      DialogHelpCase{"RangeSetup", MenuCommand::RangeSetup, "Range Setup"},
                      DialogHelpCase{"ValueTable", MenuCommand::ValueTable, "Value Table"},
                      DialogHelpCase{"Rotate", MenuCommand::RotateGraph, "Rotate"},
                      DialogHelpCase{"Matrix", MenuCommand::MatrixTransform, "Matrix"},
                      DialogHelpCase{"PointsList", MenuCommand::PointsAll, "Points of Interest"},
                      // A dialog without a Help button of its own.
                      DialogHelpCase{"DrawSetup", MenuCommand::DrawSetup, "Contents"}),
    [](const ::testing::TestParamInfo<DialogHelpCase>& info) { return std::string(info.param.name); });

TEST_F(KeysWindow, F1InThePrintPreviewShowsTheContents) {
  window.RunMenuCommand(MenuCommand::PrintPreview);
  // The preview is not modal: the command returns with it open, so no WhenOpen is needed.
  auto* preview = window.findChild<Preview*>("Preview");
  ASSERT_NE(preview, nullptr);
  QTest::keyClick(preview, Qt::Key_F1);
  EXPECT_EQ(HelpTitle(), "Contents");
  preview->close();
}

// Drags and drops a file list onto a control of the window, as a file
// manager does; whether the drag was taken.
bool DropOn(QWidget& target, const QList<QUrl>& files) {
  // The events keep just a pointer to the data, so it has to outlive both of them.
  QMimeData data;
  data.setUrls(files);
  // A Qt text editor accepts plain text by default. Offering it beside the URLs checks that the
  // drop is taken as a file and not inserted.
  data.setText(files.isEmpty() ? QString() : files.front().toString());
  const QPoint at = target.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  // Qt sends a drop just to a widget that accepted the drag, so a refusal ends here.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
  return drop.isAccepted();
}

struct DropCase {
  const char* name;
  // A function, because the widget does not exist until the fixture has built its window.
  std::function<QWidget&(KeysWindow&)> target;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DroppedFile : public KeysWindow, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DroppedFile, OpensThroughOpensQuestion) {
  const std::string path = FileHolding("dropped.txt", "y=x^3|-1");
  prompts.answers = {PromptAnswer::Yes};
  // Empties currentFile, so the wait below can succeed only by opening the dropped file.
  window.RunMenuCommand(MenuCommand::NewFile);
  ASSERT_TRUE(window.currentFile().isEmpty());
  QTest::keyClicks(list.box(0), "y=2");
  prompts.messages.clear();
  prompts.answers = {PromptAnswer::No};  // open without saving the change
  ASSERT_TRUE(DropOn(GetParam().target(*this), {QUrl::fromLocalFile(QString::fromStdString(path))}));
  // The file may open after the drop event has returned, so the name is polled for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentFile().toStdString() == path; }, 10000));
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{OpenFileChangedQuestion});
  EXPECT_EQ(Markup(0), "y=x^3|-1");
}

INSTANTIATE_TEST_SUITE_P(
    Targets, DroppedFile,
    ::testing::Values(
        DropCase{"FormulaBox", [](KeysWindow& w) -> QWidget& { return *w.box.viewport(); }},
        DropCase{"DrawingArea", [](KeysWindow& w) -> QWidget& { return *w.window.drawBox(false); }},
        DropCase{"NotePad",
                 [](KeysWindow& w) -> QWidget& {
                   // A scroll area receives drops on its viewport, which Qt gives this object
                   // name.
                   return *w.window.findChild<QWidget*>("NoteText")->findChild<QWidget*>("qt_scrollarea_viewport");
                 }},
        DropCase{"Window", [](KeysWindow& w) -> QWidget& { return w.window; }}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(KeysWindow, ADroppedFileWaitsForOpensQuestion) {
  const std::string path = FileHolding("kept.txt", "y=5");
  QTest::keyClicks(&box, "+1");
  prompts.answers = {PromptAnswer::Cancel};
  ASSERT_TRUE(DropOn(window, {QUrl::fromLocalFile(QString::fromStdString(path))}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.messages.empty(); }, 10000));
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{OpenFileChangedQuestion});
  // The file holds y=5, so the +1 still being there shows that Cancel left the document alone.
  EXPECT_EQ(Markup(0), "y=5+1");
}

TEST_F(KeysWindow, OnlyASingleEquationFileIsTakenFromADrop) {
  const QString equations = QString::fromStdString(FileHolding("one.txt", "y=1"));
  const QString picture = dir.filePath("picture.png");
  // An empty file that exists, so it is refused for what it is and not for being absent.
  QFile(picture).open(QIODevice::WriteOnly);
  // Each entry differs from a good drop in its own way. The equation file listed twice would be
  // taken on its own, so there the count is the reason.
  const struct {
    const char* name;
    QList<QUrl> files;
  } refused[] = {
      {"a picture", {QUrl::fromLocalFile(picture)}},
      {"two files", {QUrl::fromLocalFile(equations), QUrl::fromLocalFile(equations)}},
      {"a file elsewhere", {QUrl("https://example.org/one.txt")}},
  };
  for (const auto& r : refused) EXPECT_FALSE(DropOn(*window.drawBox(false), r.files)) << r.name;
  EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace curvella
