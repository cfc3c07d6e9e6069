/*
 * Forwards framing and deriving to the view functions, applying both to the same stored view
 * slice.
 */
#include "plot/axis_framing.h"

#include "view/axis_derivation.h"
#include "view/init_axis_param.h"

namespace curvella {

void AxisFraming::Frame(Surface& area, bool view3D) {
  float height = 0, width = 0;
  InitAxisParam(view_, area, view3D, height, width);
}

bool AxisFraming::Derive(Surface& area2D) { return InitAxisVal(view_, area2D); }

}  // namespace curvella
