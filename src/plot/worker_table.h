#pragma once
// What the worker threads of a pass search: a table holding only the slot's
// equation, copied when the pass starts. The window may compile the boxes
// again while the pass yields to it; workers never read programs that are
// being replaced.
#include "language/eq_slot.h"

namespace curvella {

inline EquationTable WorkerTable(const EquationTable& table, int slot) {
  EquationTable own;
  own.boxes[slot].equation = table.boxes[slot].equation;
  return own;
}

}  // namespace curvella
