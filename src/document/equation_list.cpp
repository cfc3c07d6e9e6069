#include "document/equation_list.h"

#include <algorithm>

#include "base/numbers.h"

namespace curvella {

namespace {

void Unmark(EquationListState& list, int box) {
  list.Marked[box] = false;
  list.Background[box] = UnmarkedBoxColour;
}

// Takes the next free row into use: shown, ticked and current.
int ShowNextFreeRow(FormulaRows rows) {
  EquationTable& eq = rows.equations;
  EquationListState& list = rows.equationList;
  const int row = eq.NextFreeEq;
  list.Visible[row] = true;
  eq.Selected[row] = true;
  eq.SourceText[row].clear();
  eq.EqSlots[row].EqType = EqUnclassified;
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
    if (rows.equationList.Visible[row]) {
      ++eq.EqCount;
      eq.NextFreeEq = -1;
    } else if (eq.NextFreeEq == -1) {
      eq.NextFreeEq = static_cast<std::int16_t>(row);
    }
  }
}

int AddEquation(FormulaRows rows) {
  ArrangeFormulaFrames(rows);
  if (rows.equations.NextFreeEq == -1) return -1;
  Unmark(rows.equationList, rows.equations.CurrentEq);
  const int row = ShowNextFreeRow(rows);
  ArrangeFormulaFrames(rows);
  return row;
}

std::string TableName(int counter) { return "Table " + std::to_string(counter); }

int AddTable(FormulaRows rows, const TableDrawAttHook& applyTableDrawAtt) {
  ArrangeFormulaFrames(rows);
  if (rows.equations.NextFreeEq == -1) return -1;
  const int row = ShowNextFreeRow(rows);
  ++rows.equationList.TableCounter;
  rows.equations.SourceText[row] = TableName(rows.equationList.TableCounter);
  EqSlot& slot = rows.equations.EqSlots[row];
  slot.EqType = EqTable;
  slot.Points.assign(TablePointCount, TablePoint{});
  if (applyTableDrawAtt) applyTableDrawAtt(row);
  ArrangeFormulaFrames(rows);
  return row;
}

int DeleteCurrentEquation(FormulaRows rows) {
  EquationTable& eq = rows.equations;
  EquationListState& list = rows.equationList;
  const int gone = eq.CurrentEq;
  eq.Selected[gone] = false;
  eq.SourceText[gone].clear();
  list.Visible[gone] = false;
  // The nearest row still in use, preferring the one below, so the current
  // box never points at a hidden row while any row is shown.
  int next = -1;
  for (int row = gone + 1; row < FormulaBoxCount && next == -1; ++row)
    if (list.Visible[row]) next = row;
  for (int row = gone - 1; row >= 0 && next == -1; --row)
    if (list.Visible[row]) next = row;
  eq.CurrentEq = static_cast<std::int16_t>(std::max(next, 0));
  ArrangeFormulaFrames(rows);
  return next;
}

void ClearFormulaRows(FormulaRows rows) {
  for (int row = 0; row < FormulaBoxCount; ++row) {
    rows.equationList.Visible[row] = false;
    rows.equations.Selected[row] = false;
    rows.equations.SourceText[row].clear();
  }
  rows.equations.NextFreeEq = 0;
  rows.equations.EqCount = 0;
  rows.equations.CurrentEq = 0;
}

void MarkAllBoxes(FormulaRows rows) {
  EquationListState& list = rows.equationList;
  for (int box = 0; box < FormulaBoxCount; ++box) {
    if (list.Visible[box]) list.Marked[box] = true;
    list.Background[box] = MarkedBoxColour;
  }
}

void UnmarkAllBoxes(FormulaRows rows) {
  for (int box = 0; box < FormulaBoxCount; ++box) Unmark(rows.equationList, box);
}

bool FocusFormulaBox(FormulaRows rows, int box) {
  EquationListState& list = rows.equationList;
  list.Marked[box] = true;
  list.Background[box] = MarkedBoxColour;
  if (list.AddToMarking) return false;
  for (int other = 0; other < FormulaBoxCount; ++other)
    if (other != box) Unmark(list, other);
  rows.equations.CurrentEq = static_cast<std::int16_t>(box);
  return true;
}

void MarkingKeyDown(FormulaRows rows, int box) {
  rows.equationList.Marked[box] = true;
  rows.equationList.Background[box] = MarkedBoxColour;
  rows.equationList.AddToMarking = true;
}

void EndMarking(FormulaRows rows) { rows.equationList.AddToMarking = false; }

bool SetTick(FormulaRows rows, int box, bool ticked) {
  rows.equations.Selected[box] = ticked;
  return ticked;
}

void HoverFormulaBox(FormulaRows rows, int box) {
  EquationListState& list = rows.equationList;
  if (!list.Marked[list.LastIndex]) list.Background[list.LastIndex] = UnmarkedBoxColour;
  if (box < 0) return;
  list.Background[box] = list.Marked[box] ? MarkedBoxColour : HoverBoxColour;
  list.LastIndex = box;
}

int ScrollMaximum(int eqCount, double rowHeight, double containerHeight, double margin) {
  const double span = eqCount * rowHeight - containerHeight + margin;
  return std::max(0, ToInt32(span).value_or(0));
}

}  // namespace curvella
