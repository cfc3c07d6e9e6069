#pragma once
// The formula list's bookkeeping; which rows are shown and marked, and their
// backgrounds, live in the boxes' records. The window only mirrors it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "base/colour.h"
#include "language/eq_slot.h"

namespace curvella {

inline constexpr Colour MarkedBoxColour = MakeColour(255, 255, 128);
inline constexpr Colour HoverBoxColour = MakeColour(255, 204, 254);
inline constexpr int TablePointCount = 6;

struct EquationListState {
  // Set while Shift or Ctrl is held in a formula box.
  bool AddToMarking = false;
  // The box the pointer was last over.
  int LastIndex = 0;
  // Numbers new tables; never reset while the program runs.
  int TableCounter = 0;
};

// The rows of the formula list: their equations and how the list shows them.
struct FormulaRows {
  EquationTable& equations;
  EquationListState& equationList;
};

// Gives a new table row its 2D style (draw mode Points, width 5); the
// window supplies it.
using TableDrawAttHook = std::function<void(int row)>;

// Recounts EqCount and finds NextFreeEq: the first hidden row after the last
// shown one, -1 when row 19 is shown, 0 when no row is shown.
void ArrangeFormulaFrames(FormulaRows rows);

// Shows and ticks the next free row as an empty equation; the row, or -1
// when all rows are in use. The caller focuses the row's box.
int AddEquation(FormulaRows rows);

// Shows and ticks the next free row as a table named "Table n" with six
// points at (0, 0); the row, or -1 when all rows are in use.
int AddTable(FormulaRows rows, const TableDrawAttHook& applyTableDrawAtt);

// The name AddTable gave the table in row; the box shows it.
std::string TableName(int counter);

// Unticks, empties and hides the current row, then makes the nearest shown
// row below (else above) current. Returns that row, -1 when none is left.
int DeleteCurrentEquation(FormulaRows rows);

// Hides, empties and unticks every row; the list is then empty.
void ClearFormulaRows(FormulaRows rows);

void MarkAllBoxes(FormulaRows rows);
void UnmarkAllBoxes(FormulaRows rows);

// A formula box got the keyboard focus. True when it became the current box
// (the settings panel then follows it); false when it was only added to the
// marked set.
bool FocusFormulaBox(FormulaRows rows, int box);

// Shift or Ctrl went down in box: mark it and keep marking.
void MarkingKeyDown(FormulaRows rows, int box);
// Any other key, or Shift/Ctrl released.
void EndMarking(FormulaRows rows);

// A tick box changed. True when the box should take the keyboard focus.
bool SetTick(FormulaRows rows, int box, bool ticked);

// The pointer moved over box, or (box -1) over the list around the boxes.
void HoverFormulaBox(FormulaRows rows, int box);

// Scroll range of the list in pixels: the rows' total height beyond the
// visible part plus a margin, rounded up to whole rows so that the end of
// the list, like every whole-row step, shows a whole row at the top; never
// below 0.
int ScrollMaximum(int eqCount, double rowHeight, double containerHeight, double margin);

// The scroll value of the row boundary nearest to value, within 0 and
// maximum: where a drag of the scroll bar's slider comes to rest.
int WholeRowScroll(int value, int rowHeight, int maximum);

// Where the frame of the rows stands in the list for a scroll value. The
// first row starts firstRowTop below the frame's top; at the top of the list
// that margin shows, once scrolled the rows lie flush with the list's top,
// so a scroll of whole rows never leaves a strip of the row above in view.
int RowFrameTop(int value, int firstRowTop);

}  // namespace curvella
