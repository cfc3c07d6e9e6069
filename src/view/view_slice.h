#pragma once
// The view layer's share of the program state: what the derivation, the
// axis frames and the view dialogs read and write.
#include "view/axis_settings.h"
#include "view/range_settings.h"
#include "view/view_state.h"
#include "view/zoom_state.h"

namespace curvella {

struct ViewSlice {
  ViewState& view;
  AxisSettings& axis;
  AxisAttList& axisAtt;
  RangeSettings& range;
  ZoomState& zoom;
};

}  // namespace curvella
