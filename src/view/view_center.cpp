/*
 * Turns the three centre texts into one point, each read separately.
 */
#include "view/view_center.h"

#include "base/numbers.h"

namespace curvella {

WorldPoint3 ViewCenterOf(const AxisSettings& axis) {
  return {ReadLenient(axis.centerX), ReadLenient(axis.centerY), ReadLenient(axis.centerZ)};
}

}  // namespace curvella
