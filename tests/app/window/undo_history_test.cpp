/*
 * Drives the window through mouse, keys, menus and dialogs and checks what its history makes of
 * them. A snapshot of what the user can see is taken before and after an action and compared again
 * after undo and redo; a table of actions runs through that one check. The tests after it cover
 * typing, the saved state, redrawing, failed commands and the pop-up menus. A step can stay open
 * until Flush, so tests flush before they count steps, and the clock is a number they set
 * themselves.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "app/window/controllers/undo_controller.h"
#include "app/window/draw_box.h"
#include "document/equation_file_writer.h"
#include "document/file_commands.h"
#include "editor/ui/equation_toolbar.h"
#include "platform/qpainter_surface.h"
#include "plot/ui/settings_panel.h"
#include "support/quick_window.h"
#include "support/when_open.h"

namespace curvella {
namespace {

// What the user would see changed: the bytes a Save writes, the ticks, the
// view settings, the transform, the file and, for the marking commands, the
// marked rows (elsewhere marking follows the focus, as without a history).
struct Seen {
  std::string saved;
  ViewCapture view;
  TransformCapture transform;
  MarkCapture marks;
  std::array<bool, FormulaBoxCount> ticked{};
  QString file;
  QString fileNamePanel;
  // Compares member by member, so a field added to this struct takes part in the undo and redo
  // checks without further code.
  bool operator==(const Seen&) const = default;
};

// gtest finds this function by its name and uses it when a comparison fails. It prints a
// selection: the transform and the marks are compared but not written out.
void PrintTo(const Seen& s, std::ostream* os) {
  *os << "file " << s.file.toStdString() << " (" << s.fileNamePanel.toStdString() << "), ticks";
  for (bool t : s.ticked) *os << (t ? '1' : '0');
  *os << ", zoom " << s.view.view.ZoomScale << ", centre " << s.view.axis.centerX << ", grid " << s.view.axis.showGrid
      << "\n"
      << s.saved;
}

// SetUp does not empty the history, so a test that counts steps from zero calls undo.Clear() once
// its own preparations are done.
struct UndoWindow : ::testing::Test, testing::QuickWindow {
  FormulaList& list = *window.formulaList();
  UndoController& undo = *window.undo();
  QTemporaryDir dir;
  // Moves when a test sets it, so a slow machine cannot split typing into more steps. Keys typed
  // without touching it have no pause between them.
  std::int64_t now = 0;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // A late first resize would give the axes fresh settings mid-test.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* settle = window.findChild<QTimer*>("ResizeRedrawTimer");
    ASSERT_TRUE(QTest::qWaitFor([settle] { return !settle->isActive(); }, 10000));
    undo.setClock([this] { return now; });
  }

  Seen See(bool marks = false) {
    const std::optional<EquationDocument> doc = CollectEquationDocument(ws.documentSlice());
    // The initialisers go by position and must keep the order of Seen's members: saved, view,
    // transform, marks. The other members are filled in below.
    Seen seen{doc ? WriteEquationFile(*doc).value_or("") : "", CaptureView(ws.viewSlice()),
              CaptureTransform(ws.transform), marks ? CaptureMarks(ws.equations) : MarkCapture{}};
    for (int k = 0; k < FormulaBoxCount; ++k) seen.ticked[k] = ws.equations.boxes[k].ticked;
    seen.file = window.currentFile();
    seen.fileNamePanel = Named<QLabel>("FileNamePanel")->text();
    return seen;
  }
  // Finds a child at any depth by its object name. The result is null if no child has that name or
  // the one that has it is not a T; Click checks for that.
  template <typename T = QWidget>
  T* Named(const char* name) {
    return window.findChild<T*>(QLatin1String(name));
  }
  void Click(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton);
  }
  // Acts on the modal dialog that the command opens.
  void WhileOpen(const std::function<void()>& open, const std::function<void(QWidget&)>& inside) {
    // The helper has to exist before open() is called, as that does not return while the modal
    // dialog is up. The inside function must therefore close the dialog, and acted() tells whether
    // one came up at all.
    const testing::WhenOpen when(QApplication::activeModalWidget, inside);
    open();
    EXPECT_TRUE(when.acted());
  }
  std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }
  void SaveAs(const char* name) {
    prompts.fileNames.push_back(PathOf(name));
    window.RunMenuCommand(MenuCommand::SaveFileAs);
  }
  QString UndoText() const { return undo.undoAction()->text(); }
  QString RedoText() const { return undo.redoAction()->text(); }
};

// prepare may be null and runs before the history is cleared, so its steps are not counted. act
// must leave exactly one step, and step is that step's name without the word Undo in front. With
// marking set, the marked rows are compared as well. name becomes part of the test's name, where
// gtest accepts letters, digits and underscores.
struct UserAction {
  const char* name;
  std::function<void(UndoWindow&)> prepare;
  std::function<void(UndoWindow&)> act;
  const char* step;
  bool marking = false;
};

void PrintTo(const UserAction& a, std::ostream* os) { *os << a.name; }

class UndoActions : public UndoWindow, public ::testing::WithParamInterface<UserAction> {};

// Each action through the real window makes one named step; undo brings back
// exactly what was there before, redo what the action made.
TEST_P(UndoActions, UndoAndRedoRestoreBothSides) {
  const UserAction& a = GetParam();
  if (a.prepare) a.prepare(*this);
  undo.Clear();
  const bool marks = a.marking;
  const Seen before = See(marks);
  a.act(*this);
  // Typing can leave its step open to take in more keys; Flush closes it and puts it on the stack
  // before the count.
  undo.Flush();
  ASSERT_EQ(undo.stack().count(), 1);
  EXPECT_EQ(UndoText(), QStringLiteral("Undo %1").arg(a.step));
  const Seen after = See(marks);
  // Without a visible difference the comparison after undo would pass even if undo did nothing.
  ASSERT_NE(after, before);

  undo.undoAction()->trigger();
  EXPECT_EQ(See(marks), before);
  EXPECT_EQ(RedoText(), QStringLiteral("Redo %1").arg(a.step));
  EXPECT_FALSE(undo.undoAction()->isEnabled());
  undo.redoAction()->trigger();
  EXPECT_EQ(See(marks), after);
  EXPECT_EQ(undo.stack().count(), 1);
}

// A row becomes a test of its own, named by the function at the end, for example
// Window/UndoActions.UndoAndRedoRestoreBothSides/ZoomIn.
INSTANTIATE_TEST_SUITE_P(
    Window, UndoActions,
    ::testing::Values(
        UserAction{"Typing", nullptr, [](UndoWindow& w) { QTest::keyClicks(w.list.box(0), "2"); }, "Typing"},
        UserAction{"AddRow", nullptr, [](UndoWindow& w) { w.Click(w.Named("EqToolbarButton(1)")); }, "Add Row"},
        UserAction{"DeleteRow", [](UndoWindow& w) { w.list.AddEquation(); },
                   [](UndoWindow& w) { w.Click(w.Named("EqToolbarButton(2)")); }, "Delete Row"},
        UserAction{"Untick", nullptr, [](UndoWindow& w) { w.Click(w.Named("EqCheck(0)")); }, "Untick"},
        UserAction{"SelectAll", [](UndoWindow& w) { w.list.AddEquation(); },
                   [](UndoWindow& w) { w.Click(w.Named("EqToolbarButton(4)")); }, "Select All", true},
        UserAction{"PanelStyle", nullptr,
                   [](UndoWindow& w) {
                     auto* combo = w.window.settingsPanel()->findChild<QComboBox*>("LineCombo");
                     combo->setFocus();
                     QTest::keyClick(combo, Qt::Key_Down);
                   },
                   "Draw Settings"},
        UserAction{"ZoomIn", nullptr, [](UndoWindow& w) { w.Click(w.Named("TopButton(0)")); }, "Zoom In"},
        UserAction{"AxisSetup", nullptr,
                   [](UndoWindow& w) {
                     w.WhileOpen([&] { w.window.RunMenuCommand(MenuCommand::AxisSetup); },
                                 [&](QWidget& dialog) {
                                   w.Click(dialog.findChild<QCheckBox*>("Check1"));
                                   w.Click(dialog.findChild<QPushButton*>("OKButton"));
                                 });
                   },
                   "Axis Setup"},
        UserAction{"AxisCenter", nullptr,
                   [](UndoWindow& w) {
                     w.WhileOpen([&] { w.window.TopButtonCommand(3); },
                                 [&](QWidget& dialog) {
                                   dialog.findChild<QLineEdit*>("Text1")->setText("2");
                                   w.Click(dialog.findChild<QPushButton*>("OKButton"));
                                 });
                   },
                   "Axis Center"},
        UserAction{"DrawSetup", nullptr,
                   [](UndoWindow& w) {
                     w.WhileOpen([&] { w.window.RunMenuCommand(MenuCommand::DrawSetup); },
                                 [&](QWidget& dialog) {
                                   auto* quality = dialog.findChild<QLineEdit*>("QualityText");
                                   // Selects the old value so that the typed 7 replaces it;
                                   // otherwise the 7 would be added to the digits already there.
                                   quality->selectAll();
                                   QTest::keyClicks(quality, "7");
                                   w.Click(dialog.findChild<QPushButton*>("OKButton"));
                                 });
                   },
                   "Draw Setup"},
        UserAction{"Matrix", nullptr,
                   [](UndoWindow& w) {
                     w.WhileOpen([&] { w.window.RunMenuCommand(MenuCommand::MatrixTransform); },
                                 [&](QWidget& dialog) {
                                   dialog.findChild<QLineEdit*>("Text1(0)")->setText("2");
                                   w.Click(dialog.findChild<QPushButton*>("AddCommand"));
                                   w.Click(dialog.findChild<QPushButton*>("OkCommand"));
                                 });
                   },
                   "Matrix 2D"},
        // The table editor stays open beside the window instead of blocking.
        UserAction{"TableEditor", [](UndoWindow& w) { w.list.AddTable(); },
                   [](UndoWindow& w) {
                     // Sends the signal for box 1, the table that prepare added after the equation
                     // in box 0. The call comes back with the editor still open, so its widgets
                     // can be used directly, without WhileOpen.
                     emit w.list.tableEditorRequested(1);
                     auto* editor = w.window.findChild<QDialog*>("Coord");
                     ASSERT_NE(editor, nullptr);
                     auto* table = editor->findChild<QTableWidget*>("Table");
                     table->setCurrentCell(0, 1);
                     QTest::keyClicks(table, "5");
                     QTest::keyClick(editor->findChild<QLineEdit*>("ValText"), Qt::Key_Return);
                     w.Click(editor->findChild<QPushButton*>("OkCommand"));
                   },
                   "Coordinates Table"},
        UserAction{"New",
                   [](UndoWindow& w) {
                     w.SaveAs("first.txt");
                     w.prompts.answers = {PromptAnswer::Yes};
                   },
                   [](UndoWindow& w) { w.Click(w.Named("MenuButton(0)")); }, "New"},
        UserAction{"Open",
                   [](UndoWindow& w) {
                     // The order of the saves matters. other.txt gets the parabola, then first.txt
                     // gets y=1 and becomes the current file, so opening other.txt changes both
                     // the text and the file name.
                     w.list.box(0)->setBoxChars(EquationFromMarkup("y=x^2|"));
                     w.SaveAs("other.txt");
                     w.list.box(0)->setBoxChars(EquationFromMarkup("y=1"));
                     w.SaveAs("first.txt");
                     w.prompts.fileNames = {w.PathOf("other.txt")};
                     w.prompts.answers = {PromptAnswer::Yes};
                   },
                   [](UndoWindow& w) { w.Click(w.Named("MenuButton(1)")); }, "Open"},
        // The panel said "File Name:" from start-up, not the "None" of New.
        UserAction{"OpenAfterStartUp",
                   [](UndoWindow& w) {
                     w.list.box(0)->setBoxChars(EquationFromMarkup("y=x^2|"));
                     // Writes the file without SaveAs, since a save would give the window a
                     // current file and end the start-up state that this row is about.
                     const auto doc = CollectEquationDocument(w.ws.documentSlice());
                     ASSERT_TRUE(doc);
                     std::ofstream(w.PathOf("other.txt"), std::ios::binary) << WriteEquationFile(*doc).value_or("");
                     w.list.box(0)->setBoxChars(EquationFromMarkup("y=1"));
                     w.prompts.fileNames = {w.PathOf("other.txt")};
                     w.prompts.answers = {PromptAnswer::No};  // the changes are not saved
                   },
                   [](UndoWindow& w) { w.Click(w.Named("MenuButton(1)")); }, "Open"}),
    [](const ::testing::TestParamInfo<UserAction>& info) { return std::string(info.param.name); });

// One word is one step, a pause or an operator starts the next; the keys of
// the history work inside the box, whose own editing keeps no history.
TEST_F(UndoWindow, TypingStepsFollowWordsAndPausesAndTheKeysWorkInABox) {
  FormulaBox* box = list.box(0);
  box->setFocus();
  undo.Clear();
  const std::string start = Markup(0);
  // Three steps come of this typing: 12, then 3+ because the clock has moved on by 2000, then 4
  // because the operator ended the step before it.
  QTest::keyClicks(box, "12");
  now = 2000;
  QTest::keyClicks(box, "3+");
  now = 2100;
  QTest::keyClicks(box, "4");
  undo.Flush();
  EXPECT_EQ(undo.stack().count(), 3);
  EXPECT_EQ(Markup(0), start + "123+4");

  // Undo goes back a step at a time, from 123+4 to 123+ and to 12. Ctrl+Y and Ctrl+Shift+Z both
  // redo.
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Markup(0), start + "123+");
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Markup(0), start + "12");
  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Markup(0), start + "123+");
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Markup(0), start + "123+4");
  EXPECT_FALSE(box->isUndoRedoEnabled());
}

// Undoing back to the saved document leaves nothing to ask at exit.
TEST_F(UndoWindow, UndoingToTheSavedDocumentMeansUnchanged) {
  SaveAs("saved.txt");
  EXPECT_TRUE(undo.stack().isClean());
  QTest::keyClicks(list.box(0), "2");
  undo.Flush();
  EXPECT_FALSE(undo.stack().isClean());
  undo.undoAction()->trigger();
  EXPECT_TRUE(undo.stack().isClean());
  prompts.answers = {PromptAnswer::No};
  window.close();
  // With the stack clean again, closing must end in the plain ExitQuestion. The list is checked
  // first because back() needs an element.
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.back().text, ExitQuestion);
}

// Fresh axes for the restored view would wipe the graphs; they come back.
TEST_F(UndoWindow, GraphsOnShowAreDrawnAgainForTheRestoredView) {
  const auto bluePixels = [this] {
    const QImage image = window.drawBox(false)->surface().Composite();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == QColor(0, 0, 255);
    return count;
  };
  Draw("y=1");
  ASSERT_GT(bluePixels(), 0);
  undo.Clear();
  WhileOpen([&] { window.TopButtonCommand(3); },
            [&](QWidget& dialog) {
              dialog.findChild<QLineEdit*>("Text2")->setText("3");
              Click(dialog.findChild<QPushButton*>("OKButton"));
            });
  undo.Flush();
  ASSERT_EQ(UndoText(), "Undo Axis Center");
  undo.undoAction()->trigger();
  EXPECT_EQ(ws.axis.centerY, "0");
  const int restored = bluePixels();
  EXPECT_GT(restored, 0);
  // Exactly what the Draw button draws for the restored view.
  window.DrawButtonClicked();
  EXPECT_EQ(bluePixels(), restored);
}

// An undo in the middle of typing brings back a text that was never drawn:
// its fault goes to the message line, never a message box that would take
// the next Ctrl+Z, and the graphs come back once the text compiles again.
TEST_F(UndoWindow, UndoWhileTypingNamesTheFaultInTheMessageLine) {
  Draw("y=sin(x)*2");
  FormulaBox* box = list.box(0);
  box->setFocus();
  undo.Clear();
  // The clock moves on between the two keys, so + and 1 are separate steps and one undo stops at
  // y=sin(x)*2+, a text that does not compile.
  QTest::keyClicks(box, "+");
  now = 2000;
  QTest::keyClicks(box, "1");
  const auto picture = [this] { return window.drawBox(false)->surface().Composite(); };
  // Typing alone does not redraw: this picture still shows y=sin(x)*2 although the box says
  // y=sin(x)*2+1. It is therefore the picture to expect while the text does not compile, and again
  // after the last undo.
  const QImage drawn = picture();
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Markup(0), "y=sin(x)*2+");
  EXPECT_TRUE(prompts.messages.empty()) << prompts.Texts().front();
  const std::string line = ws.messageLine.Text + ws.messageLine.PendingMessage;
  EXPECT_NE(line.find("Error in equation 1"), std::string::npos) << line;
  EXPECT_EQ(picture(), drawn);

  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Markup(0), "y=sin(x)*2+1");
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_NE(picture(), drawn) << "the curve moved up by one";
  // The first of these two undos passes through the text with the open + again, which must not
  // bring up a message box either. The second reaches the text drawn at the start.
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Markup(0), "y=sin(x)*2");
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(picture(), drawn);
}

// Add Table opens the editor straight away. The adding is a finished step before points are
// entered, so OK makes a second one and the points can be undone while the table stays.
TEST_F(UndoWindow, AddingATableAndEditingItsPointsAreTwoSteps) {
  undo.Clear();
  emit list.toolbar()->addTableClicked();
  auto* editor = window.findChild<QDialog*>("Coord");
  ASSERT_TRUE(editor && editor->isVisible());
  auto* table = editor->findChild<QTableWidget*>("Table");
  table->setCurrentCell(0, 1);
  QTest::keyClicks(table, "5");
  QTest::keyClick(editor->findChild<QLineEdit*>("ValText"), Qt::Key_Return);
  Click(editor->findChild<QPushButton*>("OkCommand"));
  undo.Flush();
  ASSERT_EQ(undo.stack().count(), 2);
  EXPECT_EQ(undo.stack().text(0), "Add Table");
  EXPECT_EQ(undo.stack().text(1), "Coordinates Table");
}

TEST_F(UndoWindow, AFailedOpenPushesNothing) {
  undo.Clear();
  // No such file is written to the fresh temporary folder, so the open fails after the name has
  // been chosen. It must leave the history empty and the Undo action disabled.
  prompts.fileNames = {PathOf("missing.txt")};
  prompts.answers = {PromptAnswer::Yes};
  Click(Named("MenuButton(1)"));
  undo.Flush();
  EXPECT_EQ(prompts.messages.back().text, ErrorOpeningText);
  EXPECT_EQ(undo.stack().count(), 0);
  EXPECT_FALSE(undo.undoAction()->isEnabled());
}

TEST_F(UndoWindow, TheHistoryKeepsTheLastTwoHundredSteps) {
  for (int k = 0; k < 205; ++k) {
    // Without this pause the digits would run together as one word and one step. With it there are
    // 205 steps, of which the oldest 5 drop out at the limit of 200.
    now += 5000;
    QTest::keyClicks(list.box(0), "1");
  }
  undo.Flush();
  EXPECT_EQ(undo.stack().count(), 200);
}

// Both pop-up menus head with the steps' names, disabled when there is
// nothing to take back or bring again.
TEST_F(UndoWindow, PopupMenusNameTheStepsAndFollowTheHistory) {
  undo.Clear();
  QTest::keyClicks(list.box(0), "2");
  undo.Flush();
  // Copies text and state before it closes the popup, so the result does not depend on how long
  // the menu's actions live.
  const auto entries = [](QWidget& popup) {
    std::vector<std::pair<QString, bool>> out;
    for (QAction* a : popup.actions())
      if (a->text().startsWith("Undo") || a->text().startsWith("Redo")) out.emplace_back(a->text(), a->isEnabled());
    static_cast<QMenu&>(popup).close();
    return out;
  };
  const std::vector<std::pair<QString, bool>> expected{{"Undo Typing", true}, {"Redo", false}};
  std::vector<std::pair<QString, bool>> area, toolbar;
  {
    // The braces end this helper along with its popup, so it is gone before the toolbar's menu
    // opens and cannot act on that one.
    const testing::WhenOpen when(testing::OpenPopup, [&](QWidget& popup) { area = entries(popup); });
    QTest::mouseClick(window.drawBox(false), Qt::RightButton, {}, QPoint(20, 20));
  }
  EXPECT_EQ(area, expected);
  undo.undoAction()->trigger();
  {
    const testing::WhenOpen when(testing::OpenPopup, [&](QWidget& popup) { toolbar = entries(popup); });
    QWidget* bar = list.toolbar();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(bar, &event);
  }
  EXPECT_EQ(toolbar, (std::vector<std::pair<QString, bool>>{{"Undo", false}, {"Redo Typing", true}}));
}

}  // namespace
}  // namespace curvella
