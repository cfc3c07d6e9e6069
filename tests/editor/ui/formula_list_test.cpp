/*
 * Tests the list of equation rows as a user works with it, through buttons, keys and menus, and
 * checks three things side by side: the widgets, the signals sent, and the records in the equation
 * table. An edit in a box must reach the sourceText and storedLine of its record without a further
 * call. Rows can hold an equation or a table of points, and the tests follow them through adding,
 * ticking, marking, deleting and filling from a loaded line. Controls are found by object name, so
 * those names are part of what is tested.
 */
#include "editor/ui/formula_list.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "support/document_fixture.h"

namespace curvella {
namespace {

// Gives each test a fresh document and a visible list bound to it.
class FormulaListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(320, 500);
    list.show();
    list.activateWindow();
    // Keyboard focus exists only in an active window; without this wait the focusWidget() checks
    // would depend on timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  }

  template <typename T>
  T* Find(const QString& name) {
    // ASSERT macros need a function that returns void, so a missing control is reported with
    // EXPECT and null is handed back.
    T* w = list.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  // Object names carry the row number in brackets, such as Text1(3) for row 3.
  FormulaBox* Box(int i) { return Find<FormulaBox>(QStringLiteral("Text1(%1)").arg(i)); }
  QCheckBox* Check(int i) { return Find<QCheckBox>(QStringLiteral("EqCheck(%1)").arg(i)); }
  QWidget* Row(int i) { return Find<QWidget>(QStringLiteral("EqFrame(%1)").arg(i)); }
  QToolButton* Button(int n) { return Find<QToolButton>(QStringLiteral("EqToolbarButton(%1)").arg(n)); }
  // Fires the entry straight through its action, without opening the menu. The text must match
  // exactly; if nothing matches, nothing is triggered.
  void TriggerMenuItem(const QString& menu, const QString& text) {
    for (QAction* a : Find<QMenu>(menu)->actions())
      if (a->text() == text) a->trigger();
  }

  // The order of these members matters: eq refers into t and list is built from it, so t must come
  // first and is destroyed last.
  testing::DocumentFixture t;
  EquationTable& eq = t.equations;
  FormulaList list{t.formulaRows()};
};

TEST_F(FormulaListTest, NamesEveryControl) {
  // The controls of hidden rows must exist too: row 1 is found here although it is not visible
  // yet.
  for (int i = 0; i < FormulaBoxCount; ++i) {
    for (const char* name : {"EqFrame", "EqCheck", "EqColor", "EqColorG1", "EqColorG2", "Text1"})
      EXPECT_NE(list.findChild<QWidget*>(QStringLiteral("%1(%2)").arg(name).arg(i)), nullptr) << name << i;
  }
  EXPECT_EQ(list.objectName(), "TextFrame");
  for (const char* name : {"EqToolbar", "EqContainerFrame", "EqMovingFrame", "VScroll1", "Label1"})
    EXPECT_NE(list.findChild<QWidget*>(name), nullptr) << name;
  EXPECT_EQ(Find<QPushButton>("DrawButton")->text(), "Draw");
  const std::vector<std::pair<int, const char*>> tips{
      {1, "Insert new equation"},    {2, "Delete current equation"}, {4, "Select all"},      {5, "Unselect all"},
      {7, "Show equation keyboard"}, {8, "Show short keys"},         {10, "Insert function"}};
  for (const auto& [n, tip] : tips) EXPECT_EQ(Button(n)->toolTip(), tip);
  EXPECT_TRUE(Row(0)->isVisible());
  EXPECT_FALSE(Row(1)->isVisible());
}

TEST_F(FormulaListTest, AddButtonFillsRowsUntilTwentyAndFocusesTheNewBox) {
  QTest::mouseClick(Button(1), Qt::LeftButton);
  EXPECT_TRUE(Row(1)->isVisible());
  EXPECT_TRUE(Check(1)->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), Box(1));
  EXPECT_EQ(eq.CurrentEq, 1);
  // Rows 0 and 1 are taken already, so this fills the rest. One more call returns -1 and leaves
  // the count as it was.
  for (int i = 2; i < FormulaBoxCount; ++i) list.AddEquation();
  EXPECT_EQ(list.AddEquation(), -1);
  EXPECT_EQ(eq.EqCount, FormulaBoxCount);
  EXPECT_GT(Find<QScrollBar>("VScroll1")->maximum(), 0);
}

TEST_F(FormulaListTest, CtrlNAddsARowAndFocusesIt) {
  Box(0)->setFocus();
  QTest::keyClick(Box(0), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(Row(1)->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), Box(1));
  // Ctrl+N must act as a command and leave no character behind in the box.
  EXPECT_TRUE(Box(0)->toPlainText().isEmpty());
}

TEST_F(FormulaListTest, TickingMovesTheCaretUntickingDoesNot) {
  list.AddEquation();
  Box(0)->setFocus();
  // A new row starts ticked, so this first click unticks it and the second ticks it again.
  QTest::mouseClick(Check(1), Qt::LeftButton);
  EXPECT_FALSE(eq.boxes[1].ticked);
  EXPECT_EQ(QApplication::focusWidget(), Box(0));
  QTest::mouseClick(Check(1), Qt::LeftButton);
  EXPECT_TRUE(eq.boxes[1].ticked);
  EXPECT_EQ(QApplication::focusWidget(), Box(1));
  EXPECT_EQ(eq.CurrentEq, 1);
}

TEST_F(FormulaListTest, TypingKeepsSourceTextAndEnterDraws) {
  QSignalSpy draw(&list, &FormulaList::drawRequested);
  QSignalSpy stop(&list, &FormulaList::stopDrawingRequested);
  Box(0)->setFocus();
  QTest::keyClicks(Box(0), "y=x^2");
  EXPECT_EQ(eq.boxes[0].sourceText, "y=x^(2)");
  EXPECT_FALSE(list.powerIndicatorTick());  // the hint waits four seconds
  EXPECT_TRUE(Find<QLabel>("Label1")->isVisible());
  // This Enter only ends power mode, which is why no draw request is counted below. The next one,
  // typed at the base line, draws.
  QTest::keyClick(Box(0), Qt::Key_Return);
  EXPECT_FALSE(list.powerIndicatorTick());
  EXPECT_FALSE(Find<QLabel>("Label1")->isVisible());
  QTest::keyClicks(Box(0), "+1");
  EXPECT_EQ(draw.count(), 0);
  QTest::keyClick(Box(0), Qt::Key_Return);
  QTest::keyClick(Box(0), Qt::Key_Escape);
  EXPECT_EQ(draw.count(), 1);
  EXPECT_EQ(stop.count(), 1);
  EXPECT_EQ(eq.boxes[0].sourceText, "y=x^(2)+1");
  EXPECT_EQ(eq.boxes[0].storedLine, "y=x^2|+1");
  QTest::mouseClick(Find<QPushButton>("DrawButton"), Qt::LeftButton);
  // The button sends the same signal as Enter, so the count goes from 1 to 2.
  EXPECT_EQ(draw.count(), 2);
}

// Every change of a box reaches its record at once, in the compile form and
// the file form, with no call from whoever reads them.
struct BoxEdit {
  const char* name;
  std::function<void(FormulaList&, FormulaBox&)> edit;
  const char* compile;  // code page
  const char* markup;
};

void PrintTo(const BoxEdit& e, std::ostream* os) { *os << e.name; }

// Raises (or lowers) the characters from to to of box, changing nothing else.
void SetRaise(FormulaBox& box, int from, int to, bool raised) {
  // A cursor of its own on the document leaves the caret and selection of the box alone.
  QTextCursor run(box.document());
  run.setPosition(from);
  run.setPosition(to, QTextCursor::KeepAnchor);
  QTextCharFormat format;
  format.setBaselineOffset(raised ? 40 : 0);
  // Merging sets the baseline offset and keeps the other format properties. The characters do not
  // change, so the record has to follow changes of format as well as of text.
  run.mergeCharFormat(format);
}

// FormulaListTest already derives from the GoogleTest base class, so the parameter comes in
// through the interface; TestWithParam would bring in that base a second time.
class RecordFollows : public FormulaListTest, public ::testing::WithParamInterface<BoxEdit> {};

TEST_P(RecordFollows, EveryChangeOfTheBox) {
  const BoxEdit& e = GetParam();
  e.edit(list, *Box(0));
  EXPECT_EQ(eq.boxes[0].sourceText, e.compile);
  EXPECT_EQ(eq.boxes[0].storedLine, e.markup);
}

INSTANTIATE_TEST_SUITE_P(
    FormulaList, RecordFollows,
    ::testing::Values(BoxEdit{"Keys", [](FormulaList&, FormulaBox& b) { QTest::keyClicks(&b, "y=rx^2"); },
                              "y=\xD6x^(2)", "y=\xD6x^2|"},
                      BoxEdit{"Backspace",
                              [](FormulaList&, FormulaBox& b) {
                                QTest::keyClicks(&b, "y=rx^2");
                                // This removes the lone raised 2, and the run must go with it: no
                                // empty ^() or ^| may stay in the texts.
                                QTest::keyClick(&b, Qt::Key_Backspace);
                              },
                              "y=\xD6x", "y=\xD6x"},
                      BoxEdit{"RaiseAlone",
                              [](FormulaList&, FormulaBox& b) {
                                b.setBoxChars(EquationFromMarkup("y=x2+1"));
                                // In y=x2+1 the 2 lies between positions 3 and 4.
                                SetRaise(b, 3, 4, true);
                              },
                              "y=x^(2)+1", "y=x^2|+1"},
                      BoxEdit{"LowerAlone",
                              [](FormulaList&, FormulaBox& b) {
                                b.setBoxChars(EquationFromMarkup("y=x^2|+1"));
                                SetRaise(b, 3, 4, false);
                              },
                              "y=x2+1", "y=x2+1"},
                      BoxEdit{"Paste",
                              [](FormulaList&, FormulaBox& b) {
                                QApplication::clipboard()->setText("y=x^(3)+p");
                                b.pasteFromClipboard();
                              },
                              "y=x^(3)+p", "y=x^3|+p"},
                      BoxEdit{"SetByProgram",
                              [](FormulaList&, FormulaBox& b) { b.setBoxChars(EquationFromMarkup("z=x^2|+y^2|")); },
                              "z=x^(2)+y^(2)", "z=x^2|+y^2|"},
                      BoxEdit{"Emptied",
                              [](FormulaList&, FormulaBox& b) {
                                QTest::keyClicks(&b, "y=1");
                                b.setBoxChars({});
                              },
                              "", ""}),
    [](const ::testing::TestParamInfo<BoxEdit>& info) { return std::string(info.param.name); });

// A row takes a table's form as it becomes one, and drops it as the row is
// taken again for an equation.
TEST_F(FormulaListTest, RecordFollowsTheRowBecomingATableAndThenAnEquation) {
  ASSERT_EQ(list.AddTable(), 1);
  EXPECT_EQ(eq.boxes[1].sourceText, "");
  // The stored form is # and the name, a colon, the index of the last point, then the points in
  // braces: 5 stands before six pairs. A table has no compile text.
  EXPECT_EQ(eq.boxes[1].storedLine, "#Table 1:5{(0,0)(0,0)(0,0)(0,0)(0,0)(0,0)}");
  list.DeleteCurrentEquation();
  // The freed row was the last one, so it is used again. What the table left in storedLine must be
  // gone before anything is typed.
  ASSERT_EQ(list.AddEquation(), 1);
  EXPECT_EQ(eq.boxes[1].storedLine, "");
  QTest::keyClicks(Box(1), "y=2");
  EXPECT_EQ(eq.boxes[1].sourceText, "y=2");
  EXPECT_EQ(eq.boxes[1].storedLine, "y=2");
}

TEST_F(FormulaListTest, InsertFunctionMenuTypesAtTheCaret) {
  QSignalSpy sound(&list, &FormulaList::clickSoundRequested);
  QTest::keyClicks(Box(0), "y=x");
  // The caret goes to the start and two characters on, between y= and x. The root sign then lands
  // after asin, which shows that the caret moves along with inserted text.
  Box(0)->moveCursor(QTextCursor::Start);
  Box(0)->moveCursor(QTextCursor::NextCharacter);
  Box(0)->moveCursor(QTextCursor::NextCharacter);
  TriggerMenuItem("FunctionMenu", "asin");
  TriggerMenuItem("FunctionMenu", "root");
  EXPECT_EQ(Box(0)->toPlainText(), QString::fromUtf8("y=asin\u221Ax"));
  EXPECT_GE(sound.count(), 2);
}

TEST_F(FormulaListTest, DeleteHidesTheRowAndTheNextAddSkipsTheHole) {
  // Rows 0 to 9 are now in use, so deleting row 5 leaves a hole in the middle.
  for (int i = 1; i < 10; ++i) list.AddEquation();
  QTest::keyClicks(Box(5), "y=x");
  Box(5)->setFocus();
  QTest::mouseClick(Button(2), Qt::LeftButton);
  EXPECT_FALSE(Row(5)->isVisible());
  EXPECT_FALSE(Check(5)->isChecked());
  EXPECT_TRUE(Box(5)->toPlainText().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), Box(6));
  // The hole at 5 is not filled: the new equation goes behind row 9, which keeps the order on
  // screen the order of adding.
  EXPECT_EQ(list.AddEquation(), 10);
  EXPECT_GT(Row(10)->y(), Row(9)->y());
  // Row 6 starts exactly where row 4 ends, since a hidden row takes no height.
  EXPECT_EQ(Row(6)->y(), Row(4)->y() + Row(4)->height());  // no gap on screen
}

TEST_F(FormulaListTest, TableFromTheMenuOpensTheEditorAndSavesAsMarkup) {
  std::vector<int> styled;
  // The hook notes the rows it is called for; a new table must ask for its drawing style once,
  // with its own row number.
  list.setTableDrawAttHook([&](int row) { styled.push_back(row); });
  QSignalSpy editor(&list, &FormulaList::tableEditorRequested);
  TriggerMenuItem("InsertMenu", "table");
  ASSERT_EQ(editor.count(), 1);
  EXPECT_EQ(editor[0][0].toInt(), 1);
  EXPECT_EQ(styled, std::vector<int>{1});
  EXPECT_EQ(Box(1)->toPlainText(), "Table 1");
  QTest::keyClicks(Box(1), " sp");  // names take blanks and plain letters
  EXPECT_EQ(eq.boxes[1].sourceText, "");
  EXPECT_EQ(eq.boxes[1].storedLine, "#Table 1 sp:5{(0,0)(0,0)(0,0)(0,0)(0,0)(0,0)}");
  // The point is written straight into the record, which the box cannot notice, so StoreBoxTexts
  // has to be called to renew the stored line.
  eq.boxes[1].equation.Points[1] = {1, 2.5};
  list.StoreBoxTexts(1);
  EXPECT_EQ(eq.boxes[1].storedLine, "#Table 1 sp:5{(0,0)(1,2.5)(0,0)(0,0)(0,0)(0,0)}");
  QSignalSpy keyboard(&list, &FormulaList::equationKeyboardRequested);
  // A text edit receives mouse events on its viewport. The table row asks for its editor a second
  // time, while the equation row asks for the equation keyboard.
  QTest::mouseDClick(Box(1)->viewport(), Qt::LeftButton);
  QTest::mouseDClick(Box(0)->viewport(), Qt::LeftButton);
  EXPECT_EQ(editor.count(), 2);
  EXPECT_EQ(keyboard.count(), 1);
}

TEST_F(FormulaListTest, FillFormulaBoxRebuildsEquationsAndTables) {
  list.ClearEquationList();
  EXPECT_FALSE(Row(0)->isVisible());
  // FillFormulaBox reads loadLine, so the lines are set before the calls. A leading # marks a
  // table; other text is taken as equation markup.
  eq.boxes[0].loadLine = "y=x^2|+p";
  eq.boxes[1].loadLine = "#Data:1{(0,0)(1,2.5)}";
  eq.boxes[2].loadLine = "#Bad:1{(x,0)}";
  EXPECT_TRUE(list.FillFormulaBox(0));
  EXPECT_TRUE(list.FillFormulaBox(1));
  // A line that cannot be read returns false and leaves its row hidden, while the rows filled
  // before it keep their content.
  EXPECT_FALSE(list.FillFormulaBox(2));
  EXPECT_FALSE(Row(2)->isVisible());
  EXPECT_EQ(Box(0)->toPlainText(), QString::fromUtf8("y=x2+\u03C0"));
  EXPECT_EQ(Box(1)->toPlainText(), "Data");
  EXPECT_EQ(eq.boxes[1].equation.EqType, EqTable);
  EXPECT_EQ(eq.boxes[0].storedLine, "y=x^2|+p");
  EXPECT_EQ(eq.boxes[0].sourceText, "y=x^(2)+p");
  EXPECT_EQ(eq.boxes[1].storedLine, "#Data:1{(0,0)(1,2.5)}");
}

TEST_F(FormulaListTest, ShiftMarksBoxesWithoutMovingTheCurrentOne) {
  for (int i = 1; i < 6; ++i) list.AddEquation();
  Box(2)->setFocus();
  EXPECT_EQ(eq.CurrentEq, 2);
  // keyPress without a release holds Shift down while the focus moves. The release goes to box 5,
  // which has the focus by then.
  QTest::keyPress(Box(2), Qt::Key_Shift);
  Box(5)->setFocus();
  QTest::keyRelease(Box(5), Qt::Key_Shift);
  EXPECT_EQ(eq.CurrentEq, 2);
  EXPECT_TRUE(t.equations.boxes[2].marked);
  // Both ends are marked, the box where Shift went down and the one reached with it, yet CurrentEq
  // stays at 2.
  EXPECT_TRUE(t.equations.boxes[5].marked);
  EXPECT_EQ(Box(5)->palette().color(QPalette::Base), QColor(255, 255, 128));
  // Button 5 takes the marks away and the box turns white again; button 4 then marks the boxes,
  // which is checked on box 3.
  QTest::mouseClick(Button(5), Qt::LeftButton);
  EXPECT_EQ(Box(5)->palette().color(QPalette::Base), QColor(Qt::white));
  QTest::mouseClick(Button(4), Qt::LeftButton);
  EXPECT_EQ(Box(3)->palette().color(QPalette::Base), QColor(255, 255, 128));
}

}  // namespace
}  // namespace curvella
