/*
 * Snaps a wheel step to row edges: from 25 with rows of 10, one row down gives 30, one up 20.
 */
#include "app/window/panels/wheel_rows.h"

#include <algorithm>

namespace curvella {

int WheelScrollValue(int value, int rows, int rowHeight, int maximum) {
  if (rowHeight <= 0 || rows == 0) return value;
  const int firstRow = rows > 0 ? value / rowHeight : (value + rowHeight - 1) / rowHeight;
  return std::clamp((firstRow + rows) * rowHeight, 0, std::max(0, maximum));
}

}  // namespace curvella
