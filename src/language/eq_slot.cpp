/*
 * Fills a new table with one fresh record per box and finds its lowest ticked slot.
 */
#include "language/eq_slot.h"

namespace curvella {

EquationTable::EquationTable() {
  for (int i = 0; i < FormulaBoxCount; ++i) boxes[i] = FreshBox(i);
}

int FirstSelectedEq(const EquationTable& table) {
  for (int i = 0; i <= table.LastScanned; ++i)
    if (SlotTicked(table, i)) return i;
  return -1;
}

}  // namespace curvella
