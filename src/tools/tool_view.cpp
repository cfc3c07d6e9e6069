#include "tools/tool_view.h"

#include "plot/draw_context.h"
#include "view/view_center.h"
#include "app/workspace.h"

namespace curvella {

WorldPoint3 ToolCentre(const Workspace& ws) { return ViewCenterOf(ws.axis); }

VisibleRange ToolVisibleRange(const Workspace& ws) { return EquationVisibleRange(ws.view, ToolCentre(ws)); }

std::optional<double> ToolSamplingStep(const Workspace& ws) {
  const int quality = ws.drawAtt.CurrentDrawAtt.Quality;
  if (quality == 0) return std::nullopt;
  const VisibleRange v = ToolVisibleRange(ws);
  return (v.xMax - v.xMin) / quality;
}

PixelPos ToolToPixel(const Workspace& ws, double x, double y) {
  return WorldToPixel2D(ws.view, ToolCentre(ws), x, y);
}

PixelPos ToolToWorld(const Workspace& ws, double px, double py) {
  return PixelToWorld2D(ws.view, ToolCentre(ws), px, py);
}

}  // namespace curvella
