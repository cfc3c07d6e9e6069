#include "tools/area_tool.h"

#include <cmath>

#include "base/numbers.h"
#include "base/fault.h"
#include "language/evaluator.h"
#include "plot/axis_framing.h"
#include "plot/draw_driver.h"
#include "plot/step_loop.h"
#include "base/surface.h"
#include "tools/slope_tool.h"
#include "tools/tool_view.h"
#include "app/workspace.h"

namespace curvella {

bool AreaSelectionMade(Workspace& ws, double zoomBoxWidth) {
  if (RoundHalfEven(zoomBoxWidth * 10) / 10 != 0) return true;
  ws.prompts.Message("You must first select a section of graph by draging mouse while pressing its left button.",
                     "Area Tool", PromptIcon::Warning);
  return false;
}

bool AreaFormDrawArea(Workspace& ws, AreaOptions& options) {
  auto fits = [](const std::string& text) {
    const auto v = ReadStrict(text);
    return v && ToInt16(*v);
  };
  if (!fits(options.Width) || !fits(options.Divisions)) {
    ShowInvalidEntry(ws.prompts, "Invalid values for Area attributes!");
    return false;
  }
  options.saved = {options.EachDivision, options.Width, options.Divisions};
  return true;
}

void AreaFormCancel(AreaOptions& options) {
  options.EachDivision = options.saved.EachDivision;
  options.Width = options.saved.Width;
  options.Divisions = options.saved.Divisions;
}

void DrawAreaStrip(const Workspace& ws, Surface& area, double x, double y, double w) {
  const PixelPos a = ToolToPixel(ws.view, ws.axis, x, 0), b = ToolToPixel(ws.view, ws.axis, x + w, y);
  const auto x1 = ToInt32(a.x), y1 = ToInt32(a.y), x2 = ToInt32(b.x), y2 = ToInt32(b.y);
  if (!x1 || !y1 || !x2 || !y2) return;
  area.Polygon({{*x1, *y1}, {*x2, *y1}, {*x2, *y2}, {*x1, *y2}}, true, AreaStripFill, AreaStripEdge);
}

namespace {

// Strip width in divisions of the x axis; empty when it cannot be read.
std::optional<double> StripWidth(const Workspace& ws) {
  const AreaOptions& o = ws.tools.Area;
  if (o.EachDivision) return ReadStrict(o.Width);
  const auto count = ReadStrict(o.Divisions);
  const DragRectangle& r = ws.tools.DragRect;
  if (!count || *count == 0) return std::nullopt;
  return std::fabs(r.DownX - r.UpX) / (*count * ws.view.DivPixelsX);
}

}  // namespace

std::optional<std::string> AreaUnderCurve(Workspace& ws, Surface& area) {
  const int slot = FirstSelectedEq(ws.equations);
  if (slot < 0) return std::nullopt;
  if (ws.view.View3D) {
    ws.prompts.Message("This option is not valid in 3D mode!", "Area", PromptIcon::None);
    return std::nullopt;
  }
  const ViewState& v = ws.view;
  const auto s = StripWidth(ws);
  if (!s || !(*s > 0)) return std::nullopt;
  double tStart = (ws.tools.DragRect.DownX - v.CenterPixelX) / v.DivPixelsX;
  double tEnd = (ws.tools.DragRect.UpX - v.CenterPixelX) / v.DivPixelsX;
  if (tStart > tEnd) std::swap(tStart, tEnd);

  const double centreX = ToolCentre(ws.axis).x;
  const double worldWidth = *s * v.ZoomScale * v.UnitX;
  double sum = 0;
  StepLoop(tStart, tEnd - *s / 3, *s, [&](double t) {
    const double x = centreX + v.ZoomScale * t * v.UnitX;
    ws.eval.VarX = x;
    const double y = EvalExplicit2D(ws.equations, ws.eval, slot);
    // A failed sample has no height: it neither counts nor shows.
    if (ws.eval.EqError == 0) {
      sum += std::fabs(y) * worldWidth;
      DrawAreaStrip(ws, area, x, y, worldWidth);
    }
    return true;
  });

  const double m = std::max(100 * DecimalStep(*s / v.ZoomScale), 100.0);
  const auto scaled = ToInt32(sum * m);
  if (!scaled) return std::nullopt;
  return "Total Area = " + GeneralNumberText(*scaled / m);
}

std::optional<std::string> AreaCommandRun(Workspace& ws, const DrawAreas& areas, DrawHooks& hooks) {
  if (!areas.area2D) return std::nullopt;
  const bool redraw = ws.tools.Area.RedrawGraph;
  if (redraw) {
    areas.framing->Frame(*areas.area2D, ws.view.View3D);
    ws.draw.Axes2DReady = true;  // the pass below must not clear the strips
  }
  auto message = AreaUnderCurve(ws, *areas.area2D);
  if (redraw) {
    ws.draw.StopDrawing = false;
    ws.draw.pass = PassState::Drawing;
    Faults faults;
    DrawAll(ws.plotSlice(), areas, hooks, true, ws.view.View3D, faults);
    ShowFaults(ws.prompts, faults);
    ws.draw.pass = PassState::Idle;
  }
  return message;
}

}  // namespace curvella
