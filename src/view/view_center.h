#pragma once
#include "view/axis_settings.h"
#include "view/mapping.h"

namespace curvella {

// The world point at the sheet centre, read leniently from the centre
// fields (a field without a number counts as 0).
WorldPoint3 ViewCenterOf(const AxisSettings& axis);

}  // namespace curvella
