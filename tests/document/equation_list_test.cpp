#include "document/equation_list.h"

#include <gtest/gtest.h>

#include "support/workspace_fixture.h"

namespace curvella {
namespace {

class EquationListTest : public ::testing::Test {
 protected:
  // Rows 0..count-1 in use, as the user would add them.
  void FillRows(int count) {
    for (int i = 1; i < count; ++i) ASSERT_EQ(AddEquation(ws.formulaRows()), i);
  }
  testing::TestWorkspace t;
  Workspace& ws = t.ws;
  EquationTable& eq = ws.equations;
  EquationListState& list = ws.equationList;
};

TEST_F(EquationListTest, StartsWithRowZeroInUseAndTicked) {
  ArrangeFormulaFrames(ws.formulaRows());
  EXPECT_EQ(eq.EqCount, 1);
  EXPECT_EQ(eq.NextFreeEq, 1);
  EXPECT_EQ(eq.CurrentEq, 0);
  EXPECT_TRUE(eq.Selected[0]);
}

TEST_F(EquationListTest, AddShowsTicksEmptiesAndMakesCurrent) {
  eq.SourceText[1] = "old";
  eq.EqSlots[1].EqType = EqImplicit2D;
  list.Marked[0] = true;
  list.AddToMarking = true;
  EXPECT_EQ(AddEquation(ws.formulaRows()), 1);
  EXPECT_TRUE(list.Visible[1]);
  EXPECT_TRUE(eq.Selected[1]);
  EXPECT_EQ(eq.SourceText[1], "");
  EXPECT_EQ(eq.EqSlots[1].EqType, EqUnclassified);
  EXPECT_EQ(eq.CurrentEq, 1);
  EXPECT_EQ(eq.EqCount, 2);
  EXPECT_FALSE(list.Marked[0]);
  EXPECT_FALSE(list.AddToMarking);
}

TEST_F(EquationListTest, TwentyRowsInUseMakeAddDoNothing) {
  FillRows(FormulaBoxCount);
  EXPECT_EQ(eq.NextFreeEq, -1);
  EXPECT_EQ(AddEquation(ws.formulaRows()), -1);
  EXPECT_EQ(AddTable(ws.formulaRows(), nullptr), -1);
  EXPECT_EQ(eq.EqCount, FormulaBoxCount);
  EXPECT_EQ(eq.CurrentEq, FormulaBoxCount - 1);
  EXPECT_EQ(list.TableCounter, 0);
}

TEST_F(EquationListTest, DeletedRowLeavesAHoleThatIsNotRefilled) {
  FillRows(10);
  eq.CurrentEq = 5;
  EXPECT_EQ(DeleteCurrentEquation(ws.formulaRows()), 6);
  EXPECT_FALSE(list.Visible[5]);
  EXPECT_FALSE(eq.Selected[5]);
  EXPECT_EQ(eq.CurrentEq, 6);
  EXPECT_EQ(eq.EqCount, 9);
  EXPECT_EQ(eq.NextFreeEq, 10);
  EXPECT_EQ(AddEquation(ws.formulaRows()), 10);
  EXPECT_FALSE(list.Visible[5]);
}

TEST_F(EquationListTest, DeleteMovesToTheNearestRowInUse) {
  FillRows(10);
  eq.CurrentEq = 5;
  DeleteCurrentEquation(ws.formulaRows());
  eq.CurrentEq = 4;
  EXPECT_EQ(DeleteCurrentEquation(ws.formulaRows()), 6);  // skips the hole at 5
  eq.CurrentEq = 9;
  EXPECT_EQ(DeleteCurrentEquation(ws.formulaRows()), 8);  // last row: one up
  EXPECT_EQ(eq.CurrentEq, 8);
}

TEST_F(EquationListTest, DeletingTheOnlyRowEmptiesTheListAndAddReusesRowZero) {
  eq.SourceText[0] = "y=x";
  EXPECT_EQ(DeleteCurrentEquation(ws.formulaRows()), -1);
  EXPECT_EQ(eq.EqCount, 0);
  EXPECT_EQ(eq.NextFreeEq, 0);
  EXPECT_EQ(eq.CurrentEq, 0);
  EXPECT_EQ(eq.SourceText[0], "");
  EXPECT_FALSE(eq.Selected[0]);
  EXPECT_EQ(AddEquation(ws.formulaRows()), 0);
  EXPECT_TRUE(list.Visible[0]);
}

TEST_F(EquationListTest, TablesAreNumberedForTheWholeRunAndGetSixPoints) {
  std::vector<int> styled;
  const TableDrawAttHook hook = [&](int row) { styled.push_back(row); };
  EXPECT_EQ(AddTable(ws.formulaRows(), hook), 1);
  EXPECT_EQ(eq.SourceText[1], "Table 1");
  EXPECT_EQ(eq.EqSlots[1].EqType, EqTable);
  EXPECT_EQ(eq.EqSlots[1].Points, std::vector<TablePoint>(6));
  EXPECT_TRUE(eq.Selected[1]);
  EXPECT_EQ(eq.CurrentEq, 1);
  ClearFormulaRows(ws.formulaRows());  // as New does
  EXPECT_EQ(AddTable(ws.formulaRows(), hook), 0);
  EXPECT_EQ(eq.SourceText[0], "Table 2");
  EXPECT_EQ(styled, (std::vector<int>{1, 0}));
}

TEST_F(EquationListTest, FocusMakesCurrentUnlessAddingToTheMarking) {
  FillRows(6);
  EXPECT_TRUE(FocusFormulaBox(ws.formulaRows(), 2));
  EXPECT_EQ(eq.CurrentEq, 2);
  MarkingKeyDown(ws.formulaRows(), 2);  // Shift held, then a click on box 5
  EXPECT_FALSE(FocusFormulaBox(ws.formulaRows(), 5));
  EXPECT_EQ(eq.CurrentEq, 2);
  EXPECT_TRUE(list.Marked[2]);
  EXPECT_TRUE(list.Marked[5]);
  EXPECT_EQ(list.Background[5], MarkedBoxColour);
  EndMarking(ws.formulaRows());
  EXPECT_TRUE(FocusFormulaBox(ws.formulaRows(), 3));
  for (int box = 0; box < FormulaBoxCount; ++box) {
    EXPECT_EQ(list.Marked[box], box == 3) << box;
    EXPECT_EQ(list.Background[box], box == 3 ? MarkedBoxColour : UnmarkedBoxColour) << box;
  }
}

TEST_F(EquationListTest, MarkAllMarksRowsInUseOnly) {
  FillRows(3);
  MarkAllBoxes(ws.formulaRows());
  EXPECT_TRUE(list.Marked[2]);
  EXPECT_FALSE(list.Marked[3]);
  UnmarkAllBoxes(ws.formulaRows());
  for (int box = 0; box < FormulaBoxCount; ++box) {
    EXPECT_FALSE(list.Marked[box]);
    EXPECT_EQ(list.Background[box], UnmarkedBoxColour);
  }
}

TEST_F(EquationListTest, HoverColoursFollowThePointer) {
  FillRows(3);
  list.Marked[2] = true;
  list.Background[2] = MarkedBoxColour;
  HoverFormulaBox(ws.formulaRows(), 1);
  EXPECT_EQ(list.Background[1], HoverBoxColour);
  HoverFormulaBox(ws.formulaRows(), 2);
  EXPECT_EQ(list.Background[1], UnmarkedBoxColour);
  EXPECT_EQ(list.Background[2], MarkedBoxColour);
  HoverFormulaBox(ws.formulaRows(), 0);
  HoverFormulaBox(ws.formulaRows(), -1);
  EXPECT_EQ(list.Background[0], UnmarkedBoxColour);
  EXPECT_EQ(list.Background[2], MarkedBoxColour);
}

TEST_F(EquationListTest, TickStoresSelectionAndFocusesOnlyWhenTicked) {
  EXPECT_FALSE(SetTick(ws.formulaRows(), 0, false));
  EXPECT_FALSE(eq.Selected[0]);
  EXPECT_TRUE(SetTick(ws.formulaRows(), 0, true));
  EXPECT_TRUE(eq.Selected[0]);
}

TEST(EquationListScroll, MaximumNeverBelowZero) {
  EXPECT_EQ(ScrollMaximum(2, 30, 200, 13), 0);
  EXPECT_EQ(ScrollMaximum(10, 30, 200, 13), 113);
  EXPECT_EQ(ScrollMaximum(10, 30.25, 200, 13), 116);  // 115.5 rounds to even
}

}  // namespace
}  // namespace curvella
