/*
 * Tests the list of equations: adding, deleting, marking, hovering, ticking and scrolling its
 * rows. The operations are free functions that work on the document through t.formulaRows(), and
 * the tests read the outcome from the equation table and the list state of the same fixture. A row
 * keeps its index for as long as it is in use; deleting one hides its box and moves nothing up.
 * The scroll tests at the end need no document, as they check plain arithmetic on pixels.
 */
#include "document/equation_list.h"

#include <gtest/gtest.h>

#include "support/document_fixture.h"

namespace curvella {
namespace {

class EquationListTest : public ::testing::Test {
 protected:
  // Rows 0..count-1 in use, as the user would add them.
  void FillRows(int count) {
    // Starts at 1 because row 0 is in use from the start. Each add must return the next index,
    // which holds only while no row has been deleted.
    for (int i = 1; i < count; ++i) ASSERT_EQ(AddEquation(t.formulaRows()), i);
  }
  testing::DocumentFixture t;
  // These refer into t, so they must be declared after it: members are initialised in the order of
  // their declaration.
  EquationTable& eq = t.equations;
  EquationListState& list = t.equationList;
};

TEST_F(EquationListTest, StartsWithRowZeroInUseAndTicked) {
  ArrangeFormulaFrames(t.formulaRows());
  EXPECT_EQ(eq.EqCount, 1);
  EXPECT_EQ(eq.NextFreeEq, 1);
  EXPECT_EQ(eq.CurrentEq, 0);
  EXPECT_TRUE(eq.boxes[0].ticked);
}

TEST_F(EquationListTest, AddShowsTicksEmptiesAndMakesCurrent) {
  // Leaves remains of an earlier use in the free row, plus a marking in progress, to show that
  // adding clears both.
  eq.boxes[1].sourceText = "old";
  eq.boxes[1].equation.EqType = EqImplicit2D;
  eq.boxes[0].marked = true;
  list.AddToMarking = true;
  EXPECT_EQ(AddEquation(t.formulaRows()), 1);
  EXPECT_TRUE(eq.boxes[1].shown);
  EXPECT_TRUE(eq.boxes[1].ticked);
  EXPECT_EQ(eq.boxes[1].sourceText, "");
  EXPECT_EQ(eq.boxes[1].equation.EqType, EqUnclassified);
  EXPECT_EQ(eq.CurrentEq, 1);
  EXPECT_EQ(eq.EqCount, 2);
  EXPECT_FALSE(eq.boxes[0].marked);
  EXPECT_FALSE(list.AddToMarking);
}

TEST_F(EquationListTest, TwentyRowsInUseMakeAddDoNothing) {
  FillRows(FormulaBoxCount);
  // -1 stands for no free row, and both ways of adding pass it on.
  EXPECT_EQ(eq.NextFreeEq, -1);
  EXPECT_EQ(AddEquation(t.formulaRows()), -1);
  EXPECT_EQ(AddTable(t.formulaRows(), nullptr), -1);
  EXPECT_EQ(eq.EqCount, FormulaBoxCount);
  EXPECT_EQ(eq.CurrentEq, FormulaBoxCount - 1);
  // A refused table uses up no number.
  EXPECT_EQ(list.TableCounter, 0);
}

TEST_F(EquationListTest, DeletedRowLeavesAHoleThatIsNotRefilled) {
  FillRows(10);
  eq.CurrentEq = 5;
  // Returns the row that becomes current, here the one after the deleted row.
  EXPECT_EQ(DeleteCurrentEquation(t.formulaRows()), 6);
  EXPECT_FALSE(eq.boxes[5].shown);
  EXPECT_FALSE(eq.boxes[5].ticked);
  EXPECT_EQ(eq.CurrentEq, 6);
  EXPECT_EQ(eq.EqCount, 9);
  // The next free row comes after the last one used and is not the count: 9 rows are in use, yet
  // the next goes to 10.
  EXPECT_EQ(eq.NextFreeEq, 10);
  EXPECT_EQ(AddEquation(t.formulaRows()), 10);
  EXPECT_FALSE(eq.boxes[5].shown);
}

TEST_F(EquationListTest, DeleteMovesToTheNearestRowInUse) {
  FillRows(10);
  eq.CurrentEq = 5;
  DeleteCurrentEquation(t.formulaRows());
  eq.CurrentEq = 4;
  // Later rows are tried first, even when an earlier one is closer: from 4 the choice is 6, two
  // rows away, and not 3.
  EXPECT_EQ(DeleteCurrentEquation(t.formulaRows()), 6);  // skips the hole at 5
  eq.CurrentEq = 9;
  EXPECT_EQ(DeleteCurrentEquation(t.formulaRows()), 8);  // last row: one up
  EXPECT_EQ(eq.CurrentEq, 8);
}

TEST_F(EquationListTest, DeletingTheOnlyRowEmptiesTheListAndAddReusesRowZero) {
  eq.boxes[0].sourceText = "y=x";
  // The return value of -1 tells that the list is empty; CurrentEq cannot, since it stays at 0.
  EXPECT_EQ(DeleteCurrentEquation(t.formulaRows()), -1);
  EXPECT_EQ(eq.EqCount, 0);
  EXPECT_EQ(eq.NextFreeEq, 0);
  EXPECT_EQ(eq.CurrentEq, 0);
  EXPECT_EQ(eq.boxes[0].sourceText, "");
  EXPECT_FALSE(eq.boxes[0].ticked);
  EXPECT_EQ(AddEquation(t.formulaRows()), 0);
  EXPECT_TRUE(eq.boxes[0].shown);
}

TEST_F(EquationListTest, TablesAreNumberedForTheWholeRunAndGetSixPoints) {
  std::vector<int> styled;
  // Records the row of each new table, so the last check shows that the hook ran once per table
  // and with the right index.
  const TableDrawAttHook hook = [&](int row) { styled.push_back(row); };
  EXPECT_EQ(AddTable(t.formulaRows(), hook), 1);
  EXPECT_EQ(eq.boxes[1].sourceText, "Table 1");
  EXPECT_EQ(eq.boxes[1].equation.EqType, EqTable);
  EXPECT_EQ(eq.boxes[1].equation.Points, std::vector<TablePoint>(6));
  EXPECT_TRUE(eq.boxes[1].ticked);
  EXPECT_EQ(eq.CurrentEq, 1);
  ClearFormulaRows(t.formulaRows());  // as New does
  // Clearing frees row 0 but leaves the table counter alone, so the number in the text and the row
  // index drift apart: Table 2 sits in row 0.
  EXPECT_EQ(AddTable(t.formulaRows(), hook), 0);
  EXPECT_EQ(eq.boxes[0].sourceText, "Table 2");
  EXPECT_EQ(styled, (std::vector<int>{1, 0}));
}

TEST_F(EquationListTest, FocusMakesCurrentUnlessAddingToTheMarking) {
  FillRows(6);
  EXPECT_TRUE(FocusFormulaBox(t.formulaRows(), 2));
  EXPECT_EQ(eq.CurrentEq, 2);
  MarkingKeyDown(t.formulaRows(), 2);  // Shift held, then a click on box 5
  // While boxes are being added to the marking, a click marks box 5 but returns false and leaves
  // row 2 current.
  EXPECT_FALSE(FocusFormulaBox(t.formulaRows(), 5));
  EXPECT_EQ(eq.CurrentEq, 2);
  EXPECT_TRUE(eq.boxes[2].marked);
  EXPECT_TRUE(eq.boxes[5].marked);
  EXPECT_EQ(eq.boxes[5].background, MarkedBoxColour);
  EndMarking(t.formulaRows());
  EXPECT_TRUE(FocusFormulaBox(t.formulaRows(), 3));
  // Goes through all boxes, because an ordinary focus must also take the mark and its colour off
  // boxes 2 and 5.
  for (int box = 0; box < FormulaBoxCount; ++box) {
    EXPECT_EQ(eq.boxes[box].marked, box == 3) << box;
    EXPECT_EQ(eq.boxes[box].background, box == 3 ? MarkedBoxColour : UnmarkedBoxColour) << box;
  }
}

TEST_F(EquationListTest, MarkAllMarksRowsInUseOnly) {
  FillRows(3);
  MarkAllBoxes(t.formulaRows());
  EXPECT_TRUE(eq.boxes[2].marked);
  // Row 3 is the first one not in use.
  EXPECT_FALSE(eq.boxes[3].marked);
  UnmarkAllBoxes(t.formulaRows());
  for (int box = 0; box < FormulaBoxCount; ++box) {
    EXPECT_FALSE(eq.boxes[box].marked);
    EXPECT_EQ(eq.boxes[box].background, UnmarkedBoxColour);
  }
}

TEST_F(EquationListTest, HoverColoursFollowThePointer) {
  FillRows(3);
  eq.boxes[2].marked = true;
  // The colour is stored apart from the flag, so a test that sets the mark by hand has to set
  // both.
  eq.boxes[2].background = MarkedBoxColour;
  HoverFormulaBox(t.formulaRows(), 1);
  EXPECT_EQ(eq.boxes[1].background, HoverBoxColour);
  // Moving on restores the box left behind, and a marked box keeps its colour under the pointer.
  HoverFormulaBox(t.formulaRows(), 2);
  EXPECT_EQ(eq.boxes[1].background, UnmarkedBoxColour);
  EXPECT_EQ(eq.boxes[2].background, MarkedBoxColour);
  HoverFormulaBox(t.formulaRows(), 0);
  // -1 means that the pointer is over no box.
  HoverFormulaBox(t.formulaRows(), -1);
  EXPECT_EQ(eq.boxes[0].background, UnmarkedBoxColour);
  EXPECT_EQ(eq.boxes[2].background, MarkedBoxColour);
}

TEST_F(EquationListTest, TickStoresSelectionAndFocusesOnlyWhenTicked) {
  // The result tells the caller whether to focus the box; the tick itself is stored either way.
  EXPECT_FALSE(SetTick(t.formulaRows(), 0, false));
  EXPECT_FALSE(eq.boxes[0].ticked);
  EXPECT_TRUE(SetTick(t.formulaRows(), 0, true));
  EXPECT_TRUE(eq.boxes[0].ticked);
}

TEST_F(EquationListTest, AResetBoxEqualsTheBoxOfAFreshTable) {
  FillRows(4);
  BoxRecord& used = eq.boxes[3];
  // Changes the texts, the equation and both styles, so the reset has something to undo in each of
  // them.
  used.sourceText = used.storedLine = used.loadLine = "y=x";
  used.equation.EqType = EqExplicit2D;
  used.style2D.Color2 = 0x123456;
  used.style3D.Reserved = 9;
  MarkAllBoxes(t.formulaRows());
  const EquationTable fresh;
  // FreshBox depends on the row index, so row 0 is compared as well as a later row.
  for (int box : {0, 3}) {
    eq.boxes[box] = FreshBox(box);
    EXPECT_EQ(eq.boxes[box], fresh.boxes[box]) << box;
  }
}

TEST_F(EquationListTest, ABoxSavedAndAssignedBackRestoresTextTickStylesAndListState) {
  FillRows(3);
  BoxRecord& box = eq.boxes[1];
  box.sourceText = box.storedLine = "y=x^2";
  box.style2D.Quality = 250;
  box.style3D.ColorMode = 2;
  FocusFormulaBox(t.formulaRows(), 1);
  // A full copy. The reference box stays bound to row 1 throughout, since deleting does not shift
  // the rows.
  const BoxRecord saved = box;

  DeleteCurrentEquation(t.formulaRows());
  UnmarkAllBoxes(t.formulaRows());
  box.style2D.Quality = 1;
  box.style3D.ColorMode = 5;
  // Makes sure the box really changed; otherwise the restore below would prove nothing.
  ASSERT_NE(box, saved);

  // Brings back this box alone: the row count and the current row belong to the table and are not
  // part of the record.
  box = saved;
  EXPECT_EQ(box.sourceText, "y=x^2");
  EXPECT_EQ(box.storedLine, "y=x^2");
  EXPECT_TRUE(box.ticked);
  EXPECT_EQ(box.style2D.Quality, 250);
  EXPECT_EQ(box.style3D.ColorMode, 2);
  EXPECT_TRUE(box.shown);
  EXPECT_TRUE(box.marked);
  EXPECT_EQ(box.background, MarkedBoxColour);
  EXPECT_EQ(box, saved);
}

TEST(EquationListScroll, MaximumIsWholeRowsNeverBelowZero) {
  // Two rows and the extra 13 pixels need 73, less than the 200 visible, so there is nothing to
  // scroll.
  EXPECT_EQ(ScrollMaximum(2, 30, 200, 13), 0);
  // 113 pixels beyond the visible part take four rows.
  EXPECT_EQ(ScrollMaximum(10, 30, 200, 13), 120);
  // 313 - 193 = 120 is exactly four rows. One visible pixel less leaves 121, which takes a fifth
  // row and gives 150.
  EXPECT_EQ(ScrollMaximum(10, 30, 193, 13), 120);
  EXPECT_EQ(ScrollMaximum(10, 30, 192, 13), 150);
  // The row height may be fractional: 302.5 + 13 - 200 = 115.5 takes four rows of 30.25, which is
  // 121.
  EXPECT_EQ(ScrollMaximum(10, 30.25, 200, 13), 121);
}

struct DragCase {
  const char* name;
  int value, maximum;
  int expected;
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class WholeRowDrag : public ::testing::TestWithParam<DragCase> {};

// Rows of 30 pixels.
TEST_P(WholeRowDrag, RestsOnTheNearestRowBoundary) {
  const DragCase& c = GetParam();
  EXPECT_EQ(WholeRowScroll(c.value, 30, c.maximum), c.expected);
}

// 74 is 14 past the boundary at 60 and falls back to it; 75 is exactly half way and goes on to 90.
INSTANTIATE_TEST_SUITE_P(EquationListScroll, WholeRowDrag,
                         ::testing::Values(DragCase{"OnARow", 60, 120, 60},
                                           DragCase{"LessThanHalfARowPast", 74, 120, 60},
                                           DragCase{"HalfARowPast", 75, 120, 90}, DragCase{"NearTheTop", 10, 120, 0},
                                           DragCase{"AtTheEnd", 120, 120, 120}, DragCase{"ShortList", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EquationListScroll, ScrolledRowsLieFlushWithTheTop) {
  // Unscrolled, the frame stays at 0 and the gap of 5 above the first row remains visible.
  EXPECT_EQ(RowFrameTop(0, 5), 0);
  // Row 2 of 30 pixels starts 5 + 60 down the frame.
  EXPECT_EQ(RowFrameTop(60, 5) + 5 + 60, 0);
  // Any scrolling hides the gap too: -(1 + 5) = -6.
  EXPECT_EQ(RowFrameTop(1, 5), -6);
}

}  // namespace
}  // namespace curvella
