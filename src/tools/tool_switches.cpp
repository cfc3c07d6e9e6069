/*
 * Toggles the pointer tools in ToolState. Trace and slope must pass the tool check to go on but
 * can go off without it, while the polygon and distance tools also manage the 2D area's drawing
 * layer.
 */
#include "tools/tool_switches.h"

#include "base/surface.h"
#include "plot/check_equations.h"
#include "tools/pointer_readout.h"
#include "tools/polygon_tool.h"

namespace curvella {

bool ToolAvailable(const PlotSlice& p, const std::string& toolName, Faults& faults) {
  return CheckToolAvailable(p.equations, p.eval, p.view.View3D, p.transform, toolName, faults);
}

void TraceButton(ToolState& tools, TraceMarker& marker, const PlotSlice& p, Faults& faults) {
  if (tools.TraceOn) {
    tools.TraceOn = false;
    HideTraceMarker(marker);
    return;
  }
  // A refused check leaves the tool off, with the reason in faults.
  tools.TraceOn = ToolAvailable(p, "Trace", faults);
}

void SlopeButton(ToolState& tools, const PlotSlice& p, Faults& faults) {
  if (tools.SlopeOn) {
    tools.SlopeOn = false;
    return;
  }
  tools.SlopeOn = ToolAvailable(p, "Slope", faults);
}

void PolygonButton(ToolState& t, Surface& area2D) {
  const bool wasOn = t.PolygonToolOn;
  t.PolygonToolOn = !wasOn;
  t.PolygonOpen = false;
  // Clicks leave the area on the overlay layer, so switching off midway must restore the layer.
  if (wasOn) area2D.SetLayer(Layer::Persistent);
}

void DistanceButton(ToolState& t, const ViewState& view, Surface& area2D, Faults& faults) {
  // Runs before the count is tested, so a polygon lost to a redraw is refused like a missing one.
  ForgetPolygonAfterRedraw(t, view);
  if (t.PolygonVertexCount == 0) {
    faults.push_back({"You must first create a polygon before you can select a point on that polygon!",
                      "Invalid Operation", PromptIcon::Warning});
    return;
  }
  const bool wasOn = t.DistanceToolOn;
  t.DistanceToolOn = !wasOn;
  t.PolygonToolOn = false;
  t.PolygonOpen = false;
  if (wasOn) area2D.SetLayer(Layer::Persistent);
}

}  // namespace curvella
