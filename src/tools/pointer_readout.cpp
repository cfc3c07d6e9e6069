/*
 * Builds the coordinate text for a pointer position in the 2D area and places the trace marker on
 * a graph. With the trace off, a point mark under the pointer supplies the text, and otherwise the
 * rounded world position does. With the trace on, y comes from evaluating the first selected
 * equation at the pointer's x, unless a found point lies near the column. Both paths look in the
 * same PointMarks, and an empty coordinate text means failure and leaves the old Answer in place.
 */
#include "tools/pointer_readout.h"

#include <cmath>

#include "language/evaluator.h"
#include "plot/draw_context.h"
#include "view/view_center.h"
#include "view/view_number.h"

namespace curvella {

TraceMarker TraceMarkerAt(double px, double py) {
  constexpr double d = TraceMarkerSize;
  TraceMarker m;
  m.Shape8 = CentredRect(px, py, d, d);
  const ShapeRect& c = m.Shape8;
  // With py = 100 the circle's top is 91.5, so the vertical line runs from 91.3 to 108.7.
  m.Line5 = {px, c.Top - 0.2, px, c.Top + d + 0.2, true};
  m.Line8 = {c.Left - 0.2, py, c.Left + d + 0.2, py, true};
  return m;
}

void HideTraceMarker(TraceMarker& marker) {
  marker.Shape8.Visible = false;
  marker.Line5.Visible = false;
  marker.Line8.Visible = false;
}

namespace {

std::string PairText(const std::string& x, const std::string& y) {
  if (x.empty() || y.empty()) return {};
  return "(" + x + "," + y + ")";
}

}  // namespace

std::string ReadoutText(const ViewState& view, double x, double y) {
  const auto rx = RoundToView(view, x);
  const auto ry = RoundToView(view, y);
  if (!rx || !ry) return {};
  double vx = *rx, vy = *ry;
  return PairText(ViewNumberText(view, vx), ViewNumberText(view, vy));
}

bool ShowReadout(const ViewState& view, const EvalContext& eval, PointerReadout& readout) {
  const std::string text = ReadoutText(view, eval.VarX, eval.VarY);
  if (text.empty()) return false;
  readout.Answer = text;
  return true;
}

bool ShowPointerReadout(const ViewState& view, const AxisSettings& axis, const EvalContext& eval,
                        PointerReadout& readout) {
  const PixelPos at = WorldToPixel2D(view, ViewCenterOf(axis), eval.VarX, eval.VarY);
  const int near = PointNear(readout.points, at.x, at.y);
  if (near < 0) return ShowReadout(view, eval, readout);
  // One index serves marks and found alike, since both lists are filled in the same order.
  readout.Answer = PointReadoutText(readout.points.found[near]);
  return true;
}

bool TraceAt(const EquationTable& equations, EvalContext& eval, const ViewState& view, const AxisSettings& axis,
             PointerReadout& readout, double px) {
  const WorldPoint3 centre = ViewCenterOf(axis);
  // The range the plotters covered, both ends included.
  const VisibleRange visible = EquationVisibleRange(view, centre);
  double x = eval.VarX;
  if (x < visible.xMin || x > visible.xMax) return true;
  const int slot = FirstSelectedEq(equations);
  if (slot < 0) return true;
  double y = EvalExplicit2D(equations, eval, slot);
  const double py = WorldToPixel2D(view, centre, x, y).y;
  // A y without a finite pixel row stops here, before the marker or Answer is touched.
  if (!std::isfinite(py)) return false;
  if (const int near = PointInColumn(readout.points, px, slot); near >= 0) {
    const PointMark& mark = readout.points.marks[near];
    readout.marker = TraceMarkerAt(mark.px, mark.py);
    readout.Answer = PointReadoutText(readout.points.found[near]);
    return true;
  }
  readout.marker = TraceMarkerAt(px, py);
  const std::string text = PairText(ViewNumberText(view, x), ViewNumberText(view, y));
  if (text.empty()) return false;
  readout.Answer = text;
  return true;
}

}  // namespace curvella
