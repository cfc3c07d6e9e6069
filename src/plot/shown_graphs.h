#pragma once
// What the main drawing areas show: the boxes as the passes drew them onto
// each area since it was last cleared. Ticking or editing a box after a
// pass changes nothing on the screen, and neither does it here.
#include <array>
#include <optional>

#include "language/eq_slot.h"

namespace curvella {

class ShownGraphs {
 public:
  // The area's picture was cleared: fresh axes, Clean, a new size.
  void Cleared(bool area3D);
  // A pass drew the box onto the area.
  void Drawn(bool area3D, int slot, const BoxRecord& box);
  // The table that draws the area again: the boxes as they were drawn
  // there, ticked, and no other box ticked.
  EquationTable Table(const EquationTable& now, bool area3D) const;

 private:
  std::array<std::array<std::optional<BoxRecord>, FormulaBoxCount>, 2> drawn_{};  // 2D, 3D
};

}  // namespace curvella
