#include "tools/tool_switches.h"

#include "plot/check_equations.h"
#include "base/surface.h"
#include "tools/pointer_readout.h"
#include "tools/polygon_tool.h"
#include "app/workspace.h"

namespace curvella {

bool ToolAvailable(Workspace& ws, const std::string& toolName) {
  Faults faults;
  const bool available = CheckToolAvailable(ws.equations, ws.eval, ws.view.View3D, ws.transform, toolName, faults);
  ShowFaults(ws.prompts, faults);
  return available;
}

void TraceButton(Workspace& ws) {
  if (ws.tools.TraceOn) {
    ws.tools.TraceOn = false;
    HideTraceMarker(ws.readout.marker);
    return;
  }
  ws.tools.TraceOn = ToolAvailable(ws, "Trace");
}

void SlopeButton(Workspace& ws) {
  if (ws.tools.SlopeOn) {
    ws.tools.SlopeOn = false;
    return;
  }
  ws.tools.SlopeOn = ToolAvailable(ws, "Slope");
}

void PolygonButton(Workspace& ws, Surface& area2D) {
  ToolState& t = ws.tools;
  const bool wasOn = t.PolygonToolOn;
  t.PolygonToolOn = !wasOn;
  t.PolygonOpen = false;
  if (wasOn) area2D.SetLayer(Layer::Persistent);
}

void DistanceButton(Workspace& ws, Surface& area2D) {
  ToolState& t = ws.tools;
  ForgetPolygonAfterRedraw(t, ws.view);
  if (t.PolygonVertexCount == 0) {
    ShowInvalidOperation(ws.prompts, "You must first create a polygon before you can select a point on that polygon!");
    return;
  }
  const bool wasOn = t.DistanceToolOn;
  t.DistanceToolOn = !wasOn;
  t.PolygonToolOn = false;
  t.PolygonOpen = false;
  if (wasOn) area2D.SetLayer(Layer::Persistent);
}

}  // namespace curvella
