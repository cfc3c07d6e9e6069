#include "language/eq_slot.h"

namespace curvella {

EquationTable::EquationTable() : EqSlots(SlotCount) { Selected[0] = true; }

int FirstSelectedEq(const EquationTable& table) {
  for (int i = 0; i <= table.LastScanned; ++i)
    if (table.Selected[i]) return i;
  return -1;
}

}  // namespace curvella
