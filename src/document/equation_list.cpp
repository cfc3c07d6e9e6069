/*
 * Tracks which of a fixed set of formula rows are in use and which are marked, and does the
 * arithmetic for scrolling them. A row is taken by setting its shown flag and given back by
 * clearing it; nothing is moved. EqCount and NextFreeEq are derived from those flags, so code that
 * shows or hides rows has to bring them up to date afterwards. Marking is shared state:
 * MarkingKeyDown raises AddToMarking, FocusFormulaBox reads it, and EndMarking or a newly shown
 * row lowers it.
 */
#include "document/equation_list.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace curvella {

namespace {

void Unmark(BoxRecord& box) {
  box.marked = false;
  box.background = UnmarkedBoxColour;
}

void Mark(BoxRecord& box) {
  box.marked = true;
  box.background = MarkedBoxColour;
}

// A deleted or cleared row keeps its styles, type and points.
void HideRow(BoxRecord& box) {
  box.ticked = false;
  box.sourceText.clear();
  box.shown = false;
}

// Takes the next free row into use: shown, ticked and current.
int ShowNextFreeRow(FormulaRows rows) {
  EquationTable& eq = rows.equations;
  EquationListState& list = rows.equationList;
  const int row = eq.NextFreeEq;
  BoxRecord& box = eq.boxes[row];
  box.shown = true;
  box.ticked = true;
  box.sourceText.clear();
  box.equation.EqType = EqUnclassified;
  list.AddToMarking = false;
  eq.CurrentEq = static_cast<std::int16_t>(row);
  return row;
}

}  // namespace

void ArrangeFormulaFrames(FormulaRows rows) {
  EquationTable& eq = rows.equations;
  eq.EqCount = 0;
  eq.NextFreeEq = -1;
  for (int row = 0; row < FormulaBoxCount; ++row) {
    if (eq.boxes[row].shown) {
      ++eq.EqCount;
      // A gap noted higher up is dropped here. With rows 0, 1 and 3 shown, row 2 is noted first,
      // then discarded at row 3, so the result is EqCount 3 and NextFreeEq 4.
      eq.NextFreeEq = -1;
    } else if (eq.NextFreeEq == -1) {
      eq.NextFreeEq = static_cast<std::int16_t>(row);
    }
  }
}

int AddEquation(FormulaRows rows) {
  ArrangeFormulaFrames(rows);
  if (rows.equations.NextFreeEq == -1) return -1;
  // This has to come before ShowNextFreeRow, which overwrites CurrentEq and with it the index of
  // the old current box.
  Unmark(rows.equations.boxes[rows.equations.CurrentEq]);
  const int row = ShowNextFreeRow(rows);
  // The row just shown has used up NextFreeEq, so both derived values are counted again.
  ArrangeFormulaFrames(rows);
  return row;
}

std::string TableName(int counter) { return "Table " + std::to_string(counter); }

int AddTable(FormulaRows rows, const TableDrawAttHook& applyTableDrawAtt) {
  ArrangeFormulaFrames(rows);
  if (rows.equations.NextFreeEq == -1) return -1;
  const int row = ShowNextFreeRow(rows);
  ++rows.equationList.TableCounter;
  // Name and type are set after ShowNextFreeRow because that call clears the text and resets the
  // type to EqUnclassified.
  rows.equations.boxes[row].sourceText = TableName(rows.equationList.TableCounter);
  EqSlot& slot = rows.equations.boxes[row].equation;
  slot.EqType = EqTable;
  slot.Points.assign(TablePointCount, TablePoint{});
  // The hook may be empty; when present it runs on a row that already has its type and points.
  if (applyTableDrawAtt) applyTableDrawAtt(row);
  ArrangeFormulaFrames(rows);
  return row;
}

int DeleteCurrentEquation(FormulaRows rows) {
  EquationTable& eq = rows.equations;
  const int gone = eq.CurrentEq;
  HideRow(eq.boxes[gone]);
  // The nearest row still in use, preferring the one below, so the current
  // box never points at a hidden row while any row is shown.
  int next = -1;
  // The next == -1 condition ends this scan at the first hit and keeps the upward scan from
  // starting. Deleting row 2 while 0, 1 and 4 are shown picks 4; with only 0 and 1 left it picks
  // 1.
  for (int row = gone + 1; row < FormulaBoxCount && next == -1; ++row)
    if (eq.boxes[row].shown) next = row;
  for (int row = gone - 1; row >= 0 && next == -1; --row)
    if (eq.boxes[row].shown) next = row;
  // With no row left, CurrentEq becomes 0 so that it still indexes the array, while the caller is
  // told -1.
  eq.CurrentEq = static_cast<std::int16_t>(std::max(next, 0));
  ArrangeFormulaFrames(rows);
  return next;
}

void ClearFormulaRows(FormulaRows rows) {
  for (BoxRecord& box : rows.equations.boxes) HideRow(box);
  rows.equations.NextFreeEq = 0;
  rows.equations.EqCount = 0;
  rows.equations.CurrentEq = 0;
}

void MarkAllBoxes(FormulaRows rows) {
  for (BoxRecord& box : rows.equations.boxes) {
    if (box.shown) box.marked = true;
    box.background = MarkedBoxColour;
  }
}

void UnmarkAllBoxes(FormulaRows rows) {
  for (BoxRecord& box : rows.equations.boxes) Unmark(box);
}

bool FocusFormulaBox(FormulaRows rows, int box) {
  Mark(rows.equations.boxes[box]);
  // While the marking is being extended, the other marks and CurrentEq stay as they are.
  if (rows.equationList.AddToMarking) return false;
  for (int other = 0; other < FormulaBoxCount; ++other)
    if (other != box) Unmark(rows.equations.boxes[other]);
  rows.equations.CurrentEq = static_cast<std::int16_t>(box);
  return true;
}

void MarkingKeyDown(FormulaRows rows, int box) {
  Mark(rows.equations.boxes[box]);
  rows.equationList.AddToMarking = true;
}

void EndMarking(FormulaRows rows) { rows.equationList.AddToMarking = false; }

bool SetTick(FormulaRows rows, int box, bool ticked) {
  rows.equations.boxes[box].ticked = ticked;
  return ticked;
}

void HoverFormulaBox(FormulaRows rows, int box) {
  EquationListState& list = rows.equationList;
  BoxRecord& last = rows.equations.boxes[list.LastIndex];
  if (!last.marked) last.background = UnmarkedBoxColour;
  // LastIndex keeps its old value here, so it remains a valid index for the next call.
  if (box < 0) return;
  BoxRecord& over = rows.equations.boxes[box];
  over.background = over.marked ? MarkedBoxColour : HoverBoxColour;
  list.LastIndex = box;
}

int ScrollMaximum(int eqCount, double rowHeight, double containerHeight, double margin) {
  // Ten rows of 30 in a container of 200 with margin 5 leave 105, which is 3.5 rows and is rounded
  // up to 4, giving 120.
  const double span = eqCount * rowHeight - containerHeight + margin;
  if (span <= 0 || rowHeight <= 0) return 0;
  return std::max(0, ToInt32(std::ceil(span / rowHeight) * rowHeight).value_or(0));
}

// With rows of 30 and the first at 5, scroll value 60 gives -65, which puts the third row at -65 +
// 5 + 60 = 0.
int RowFrameTop(int value, int firstRowTop) { return value > 0 ? -(value + firstRowTop) : 0; }

int WholeRowScroll(int value, int rowHeight, int maximum) {
  if (rowHeight <= 0) return value;
  // Adding half a row makes the integer division round to the nearest row: at height 30, value 44
  // gives row 1 and 45 gives row 2.
  const int row = (value + rowHeight / 2) / rowHeight;
  return std::clamp(row * rowHeight, 0, std::max(0, maximum));
}

}  // namespace curvella
