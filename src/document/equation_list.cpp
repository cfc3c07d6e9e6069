#include "document/equation_list.h"

#include <algorithm>

#include "base/numbers.h"
#include "app/workspace.h"

namespace curvella {

namespace {

void Unmark(EquationListState& list, int box) {
  list.Marked[box] = false;
  list.Background[box] = UnmarkedBoxColour;
}

// Takes the next free row into use: shown, ticked and current.
int ShowNextFreeRow(Workspace& ws) {
  EquationTable& eq = ws.equations;
  EquationListState& list = ws.equationList;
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

void ArrangeFormulaFrames(Workspace& ws) {
  EquationTable& eq = ws.equations;
  eq.EqCount = 0;
  eq.NextFreeEq = -1;
  for (int row = 0; row < FormulaBoxCount; ++row) {
    if (ws.equationList.Visible[row]) {
      ++eq.EqCount;
      eq.NextFreeEq = -1;
    } else if (eq.NextFreeEq == -1) {
      eq.NextFreeEq = static_cast<std::int16_t>(row);
    }
  }
}

int AddEquation(Workspace& ws) {
  ArrangeFormulaFrames(ws);
  if (ws.equations.NextFreeEq == -1) return -1;
  Unmark(ws.equationList, ws.equations.CurrentEq);
  const int row = ShowNextFreeRow(ws);
  ArrangeFormulaFrames(ws);
  return row;
}

std::string TableName(int counter) { return "Table " + std::to_string(counter); }

int AddTable(Workspace& ws, const TableDrawAttHook& applyTableDrawAtt) {
  ArrangeFormulaFrames(ws);
  if (ws.equations.NextFreeEq == -1) return -1;
  const int row = ShowNextFreeRow(ws);
  ++ws.equationList.TableCounter;
  ws.equations.SourceText[row] = TableName(ws.equationList.TableCounter);
  EqSlot& slot = ws.equations.EqSlots[row];
  slot.EqType = EqTable;
  slot.Points.assign(TablePointCount, TablePoint{});
  if (applyTableDrawAtt) applyTableDrawAtt(row);
  ArrangeFormulaFrames(ws);
  return row;
}

int DeleteCurrentEquation(Workspace& ws) {
  EquationTable& eq = ws.equations;
  EquationListState& list = ws.equationList;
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
  ArrangeFormulaFrames(ws);
  return next;
}

void ClearFormulaRows(Workspace& ws) {
  for (int row = 0; row < FormulaBoxCount; ++row) {
    ws.equationList.Visible[row] = false;
    ws.equations.Selected[row] = false;
    ws.equations.SourceText[row].clear();
  }
  ws.equations.NextFreeEq = 0;
  ws.equations.EqCount = 0;
  ws.equations.CurrentEq = 0;
}

void MarkAllBoxes(Workspace& ws) {
  EquationListState& list = ws.equationList;
  for (int box = 0; box < FormulaBoxCount; ++box) {
    if (list.Visible[box]) list.Marked[box] = true;
    list.Background[box] = MarkedBoxColour;
  }
}

void UnmarkAllBoxes(Workspace& ws) {
  for (int box = 0; box < FormulaBoxCount; ++box) Unmark(ws.equationList, box);
}

bool FocusFormulaBox(Workspace& ws, int box) {
  EquationListState& list = ws.equationList;
  list.Marked[box] = true;
  list.Background[box] = MarkedBoxColour;
  if (list.AddToMarking) return false;
  for (int other = 0; other < FormulaBoxCount; ++other)
    if (other != box) Unmark(list, other);
  ws.equations.CurrentEq = static_cast<std::int16_t>(box);
  return true;
}

void MarkingKeyDown(Workspace& ws, int box) {
  ws.equationList.Marked[box] = true;
  ws.equationList.Background[box] = MarkedBoxColour;
  ws.equationList.AddToMarking = true;
}

void EndMarking(Workspace& ws) { ws.equationList.AddToMarking = false; }

bool SetTick(Workspace& ws, int box, bool ticked) {
  ws.equations.Selected[box] = ticked;
  return ticked;
}

void HoverFormulaBox(Workspace& ws, int box) {
  EquationListState& list = ws.equationList;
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
