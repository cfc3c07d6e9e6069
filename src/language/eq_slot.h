#pragma once
// The equation table: one record per formula box and the list counters
// that travel with them.
#include <array>
#include <cstdint>

#include "language/box_record.h"

namespace curvella {

struct EquationTable {
  EquationTable();

  std::array<BoxRecord, FormulaBoxCount> boxes;

  std::int16_t CurrentEq = 0;
  std::int16_t EqCount = 1;
  std::int16_t NextFreeEq = 1;
  int LastScanned = 0;
};

// Whether slot i is ticked; the scan reads past the last box, where the
// slots are empty and never ticked.
inline bool SlotTicked(const EquationTable& table, int i) { return i < FormulaBoxCount && table.boxes[i].ticked; }

// Lowest ticked slot up to LastScanned, tables included; -1 when none.
int FirstSelectedEq(const EquationTable& table);

}  // namespace curvella
