#include "view/view_center.h"

#include "base/numbers.h"

namespace curvella {

WorldPoint3 ViewCenterOf(const AxisSettings& axis) {
  return {ReadLenient(axis.AxisCenterX), ReadLenient(axis.AxisCenterY), ReadLenient(axis.AxisCenterZ)};
}

}  // namespace curvella
