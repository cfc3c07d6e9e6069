/*
 * Wraps the mapping functions so that tools can pass the axis settings and have the view centre
 * derived on each call.
 */
#include "tools/tool_view.h"

#include "plot/draw_context.h"
#include "view/view_center.h"

namespace curvella {

WorldPoint3 ToolCentre(const AxisSettings& axis) { return ViewCenterOf(axis); }

VisibleRange ToolVisibleRange(const ViewState& view, const AxisSettings& axis) {
  return EquationVisibleRange(view, ToolCentre(axis));
}

PixelPos ToolToPixel(const ViewState& view, const AxisSettings& axis, double x, double y) {
  return WorldToPixel2D(view, ToolCentre(axis), x, y);
}

// The result holds world coordinates, although its type is PixelPos.
PixelPos ToolToWorld(const ViewState& view, const AxisSettings& axis, double px, double py) {
  return PixelToWorld2D(view, ToolCentre(axis), px, py);
}

}  // namespace curvella
