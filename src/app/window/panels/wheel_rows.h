#pragma once
// Where the formula list stops when the wheel turns: always with a whole
// row at its top (or at the very end).

namespace curvella {

// The scroll value after turning the wheel by rows (negative: up), within
// 0 and maximum; a partly scrolled row counts as the first step.
int WheelScrollValue(int value, int rows, int rowHeight, int maximum);

}  // namespace curvella
