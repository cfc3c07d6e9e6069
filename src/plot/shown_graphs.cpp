/*
 * Keeps, for each drawing area, a copy of the boxes its passes drew, and lays those copies over
 * the current table to repeat the picture.
 */
#include "plot/shown_graphs.h"

namespace curvella {

void ShownGraphs::Cleared(bool area3D) { drawn_[area3D ? 1 : 0] = {}; }

void ShownGraphs::Drawn(bool area3D, int slot, const BoxRecord& box) {
  if (slot < 0 || slot >= FormulaBoxCount) return;
  drawn_[area3D ? 1 : 0][slot] = box;
}

EquationTable ShownGraphs::Table(const EquationTable& now, bool area3D) const {
  EquationTable table = now;
  const auto& drawn = drawn_[area3D ? 1 : 0];
  for (int slot = 0; slot < FormulaBoxCount; ++slot) {
    if (drawn[slot]) table.boxes[slot] = *drawn[slot];
    // A slot not drawn there keeps its current contents but is unticked.
    table.boxes[slot].ticked = drawn[slot].has_value();
  }
  return table;
}

}  // namespace curvella
