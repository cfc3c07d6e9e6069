/*
 * Estimates the area between a curve and the x axis over a dragged range and paints the strips it
 * adds up. AreaCommandRun is the outer step: it can frame the axes anew, calls AreaUnderCurve for
 * the sum and strips, then draws the graphs on top. Positions along x are counted in axis
 * divisions from the centre pixel and turned into world units just for evaluating and drawing.
 */
#include "tools/area_tool.h"

#include <cmath>

#include "base/fault.h"
#include "base/numbers.h"
#include "base/surface.h"
#include "language/evaluator.h"
#include "plot/axis_framing.h"
#include "plot/draw_context.h"
#include "plot/draw_driver.h"
#include "plot/plot_slice.h"
#include "plot/step_loop.h"
#include "tools/slope_tool.h"
#include "tools/tool_state.h"
#include "view/view_center.h"

namespace curvella {

bool AreaSelectionMade(double zoomBoxWidth, Faults& faults) {
  // The width is rounded to one decimal first: 0.04 pixels gives 0.4, which rounds to 0 and counts
  // as empty, while 0.06 becomes 0.1 and passes.
  if (RoundHalfEven(zoomBoxWidth * 10) / 10 != 0) return true;
  faults.push_back({"You must first select a section of graph by draging mouse while pressing its left button.",
                    "Area Tool", PromptIcon::Warning});
  return false;
}

bool AreaFormDrawArea(AreaOptions& options, Faults& faults) {
  auto fits = [](const std::string& text) {
    const auto v = ReadStrict(text);
    return v && ToInt16(*v);
  };
  // Both texts must be readable although EachDivision picks just one of them, because both go into
  // the saved copy that Cancel restores.
  if (!fits(options.Width) || !fits(options.Divisions)) {
    faults.push_back(InvalidEntry("Invalid values for Area attributes!"));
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

void DrawAreaStrip(const ViewState& view, const AxisSettings& axis, Surface& area, double x, double y, double w) {
  const WorldPoint3 centre = ViewCenterOf(axis);
  const PixelPos a = WorldToPixel2D(view, centre, x, 0), b = WorldToPixel2D(view, centre, x + w, y);
  const auto x1 = ToInt32(a.x), y1 = ToInt32(a.y), x2 = ToInt32(b.x), y2 = ToInt32(b.y);
  // A corner that has no 32-bit pixel value drops the whole strip from the picture; the caller has
  // already added its area to the sum.
  if (!x1 || !y1 || !x2 || !y2) return;
  area.Polygon({{*x1, *y1}, {*x2, *y1}, {*x2, *y2}, {*x1, *y2}}, true, AreaStripFill, AreaStripEdge);
}

namespace {

// Strip width in divisions of the x axis; empty when it cannot be read.
std::optional<double> StripWidth(const ToolState& tools, const ViewState& view) {
  const AreaOptions& o = tools.Area;
  if (o.EachDivision) return ReadStrict(o.Width);
  const auto count = ReadStrict(o.Divisions);
  const DragRectangle& r = tools.DragRect;
  if (!count || *count == 0) return std::nullopt;
  // The dragged pixels are shared among the strips and expressed in divisions: 200 pixels, 4
  // strips and 50 pixels a division give 200 / (4 * 50) = 1 division a strip.
  return std::fabs(r.DownX - r.UpX) / (*count * view.DivPixelsX);
}

}  // namespace

std::optional<std::string> AreaUnderCurve(const PlotSlice& p, const ToolState& tools, Surface& area, Faults& faults) {
  const int slot = FirstSelectedEq(p.equations);
  if (slot < 0) return std::nullopt;
  if (p.view.View3D) {
    faults.push_back({"This option is not valid in 3D mode!", "Area", PromptIcon::None});
    return std::nullopt;
  }
  const ViewState& v = p.view;
  const auto s = StripWidth(tools, v);
  // Written as a negated comparison so that NaN is turned away along with zero and negative
  // widths, with which the loop below could not advance.
  if (!s || !(*s > 0)) return std::nullopt;
  double tStart = (tools.DragRect.DownX - v.CenterPixelX) / v.DivPixelsX;
  double tEnd = (tools.DragRect.UpX - v.CenterPixelX) / v.DivPixelsX;
  // A drag from right to left gives the ends in reverse order.
  if (tStart > tEnd) std::swap(tStart, tEnd);

  const double centreX = ViewCenterOf(p.axis).x;
  const double worldWidth = *s * v.ZoomScale * v.UnitX;
  double sum = 0;
  // The end is pulled in by a third of a strip so that rounding cannot add a strip starting at the
  // right edge. With width 1 from 0, an end of 2.5 gives the limit 2.17 and starts 0, 1 and 2, the
  // last strip reaching past the end; an end of 2.2 gives 1.87 and drops the remainder.
  StepLoop(tStart, tEnd - *s / 3, *s, [&](double t) {
    const double x = centreX + v.ZoomScale * t * v.UnitX;
    p.eval.VarX = x;
    const double y = EvalExplicit2D(p.equations, p.eval, slot);
    // A failed sample has no height: it neither counts nor shows.
    if (p.eval.EqError == 0) {
      sum += std::fabs(y) * worldWidth;
      DrawAreaStrip(v, p.axis, area, x, y, worldWidth);
    }
    return true;
  });

  // The factor is at least 100, so the total keeps two decimals or more. A scaled sum beyond 32
  // bits gives no message, though the strips are already drawn.
  const double m = std::max(100 * DecimalStep(*s / v.ZoomScale), 100.0);
  const auto scaled = ToInt32(sum * m);
  if (!scaled) return std::nullopt;
  return "Total Area = " + GeneralNumberText(*scaled / m);
}

std::optional<std::string> AreaCommandRun(const PlotSlice& p, const ToolState& tools, const DrawAreas& areas,
                                          DrawHooks& hooks, Faults& faults) {
  if (!areas.area2D) return std::nullopt;
  const bool redraw = tools.Area.RedrawGraph;
  if (redraw) {
    areas.framing->Frame(*areas.area2D, p.view.View3D);
    p.draw.Axes2DReady = true;  // the pass below must not clear the strips
  }
  auto message = AreaUnderCurve(p, tools, *areas.area2D, faults);
  if (redraw) {
    p.draw.StopDrawing = false;
    // While the pass is marked as Drawing, the drawing areas' pointer handlers ignore mouse moves.
    p.draw.pass = PassState::Drawing;
    DrawAll(p, areas, hooks, true, p.view.View3D, faults);
    p.draw.pass = PassState::Idle;
  }
  return message;
}

}  // namespace curvella
