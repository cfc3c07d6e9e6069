#pragma once
// What the pointer tools read of the last draw: the world centre, the
// visible range the plotters covered and their sampling step.
#include <optional>

#include "plot/settings/style_schemes.h"
#include "view/axis_settings.h"
#include "view/mapping.h"
#include "view/view_state.h"

namespace curvella {

WorldPoint3 ToolCentre(const AxisSettings& axis);
VisibleRange ToolVisibleRange(const ViewState& view, const AxisSettings& axis);

PixelPos ToolToPixel(const ViewState& view, const AxisSettings& axis, double x, double y);
PixelPos ToolToWorld(const ViewState& view, const AxisSettings& axis, double px, double py);

}  // namespace curvella
