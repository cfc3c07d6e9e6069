/*
 * Builds a polygon from clicks, fills and measures it, and then measures distances between points
 * on its edges. Vertices live in ToolState as world points and are converted to pixels only for
 * drawing. Clicks and mouse moves work as a pair: a click leaves the surface on the overlay layer,
 * and the rubber bands that follow draw there without choosing a layer themselves. Finished lines
 * go to the persistent layer, so clearing the overlay does not remove them. Each entry first drops
 * vertices taken before the latest redraw of the 2D axes.
 */
#include "tools/polygon_tool.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "base/surface.h"
#include "language/eq_slot.h"
#include "plot/pen_colours.h"
#include "view/mapping.h"
#include "view/view_center.h"
#include "view/view_number.h"

namespace curvella {

namespace {

constexpr Colour Black = 0;
constexpr Colour Red = MakeColour(255, 0, 0);
constexpr double FarDistance = 3.402823E+38;

PixelPos ToPixel(const PolygonInputs& in, ToolPoint w) {
  return WorldToPixel2D(in.view, ViewCenterOf(in.axis), w.x, w.y);
}

void WorldLine(const PolygonInputs& in, Surface& area, ToolPoint a, ToolPoint b, Colour colour) {
  const PixelPos p = ToPixel(in, a), q = ToPixel(in, b);
  area.Line(p.x, p.y, q.x, q.y, colour);
}

std::string DistanceText(const ViewState& view, double d) {
  const std::string text = ViewNumberText(view, d);
  return "Distance = " + (text.empty() ? GeneralNumberText(d) : text);
}

// A space stands in for the sign of a value that is not negative.
std::string SignedNumberText(double v) { return (v < 0 ? "" : " ") + GeneralNumberText(v); }

}  // namespace

// The loop returns at the first ticked table, so later tables are not searched even if they hold a
// closer point. There is no distance limit on the snap, and of two equally near points the earlier
// one wins.
ToolPoint NearestTablePoint(const EquationTable& table, double x, double y) {
  for (int i = 0; i < FormulaBoxCount; ++i) {
    const EqSlot& slot = table.boxes[i].equation;
    if (slot.EqType != EqTable || !table.boxes[i].ticked) continue;
    ToolPoint best{x, y};
    double min = FarDistance;
    for (const TablePoint& p : slot.Points) {
      const double d = std::sqrt((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y));
      if (d < min) min = d, best = {p.x, p.y};
    }
    return best;
  }
  return {x, y};
}

// Projects q onto the line through r and s, with t as the fraction of the way from r to s. For q =
// (3,4), r = (0,0) and s = (10,0), t is 30/100 = 0.3 and the result is (3,0). The clamp keeps the
// result on the segment: q = (-5,4) gives t = -0.5, which becomes 0 and returns r.
ToolPoint ClosestPointOnSegment(ToolPoint q, ToolPoint r, ToolPoint s) {
  const double dx = s.x - r.x, dy = s.y - r.y;
  const double d2 = dx * dx + dy * dy;
  // Two equal vertices in a row make such an edge, and dividing by d2 would then fail to give a
  // usable t.
  if (d2 == 0) return FarPoint;
  const double t = std::clamp(((q.y - r.y) * dy + (q.x - r.x) * dx) / d2, 0.0, 1.0);
  return {r.x + t * dx, r.y + t * dy};
}

ToolPoint NearestPolygonPoint(const ToolState& tools, ToolPoint q) {
  ToolPoint best{0, 0};
  double min = FarDistance;
  // Joins consecutive stored vertices only. The edge back to the start takes part once
  // PolygonClose has appended the copy of the first vertex.
  for (int i = 0; i + 1 < tools.PolygonVertexCount; ++i) {
    const ToolPoint p = ClosestPointOnSegment(q, tools.PolygonPoints[i], tools.PolygonPoints[i + 1]);
    const double d = PointDistance(p, q);
    if (d < min) min = d, best = p;
  }
  return best;
}

// Sums the cross products of neighbouring vertices and halves the absolute value, so the click
// direction does not matter. The square (0,0), (2,0), (2,2), (0,2) sums to 8 and gives 4. A
// closing copy of the first vertex adds only a zero term, so open and closed storage agree. Where
// edges cross, parts of opposite direction cancel out.
double PolygonArea(const ToolState& tools) {
  const int n = tools.PolygonVertexCount;
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const ToolPoint& a = tools.PolygonPoints[i];
    const ToolPoint& b = tools.PolygonPoints[(i + 1) % n];
    sum += a.x * b.y - a.y * b.x;
  }
  return std::fabs(sum) / 2;
}

double PointDistance(ToolPoint a, ToolPoint b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

void ForgetPolygonAfterRedraw(ToolState& tools, const ViewState& view) {
  if (tools.PolygonFrame == view.Frames2D) return;
  // Resetting the count is enough: the old points stay in the array, but the loops here stop at
  // the count.
  tools.PolygonVertexCount = 0;
  tools.PolygonFrame = view.Frames2D;
}

std::optional<std::string> PolygonAddVertex(ToolState& t, const PolygonInputs& in, Surface& area, double x, double y) {
  ForgetPolygonAfterRedraw(t, in.view);
  // The first click after the tool was closed or switched starts afresh and discards the previous
  // polygon, which had been kept for the distance tool.
  if (!t.PolygonOpen) {
    t.PolygonOpen = true;
    t.PolygonVertexCount = 0;
  }
  // The last slot is kept for the closing copy of the first vertex.
  if (t.PolygonVertexCount >= MaxPolygonVertices)
    return "A polygon can have at most 100 vertices. Double click to close it.";
  const ToolPoint v = NearestTablePoint(in.equations, x, y);
  t.PolygonPoints[t.PolygonVertexCount] = v;
  if (t.PolygonVertexCount > 0) {
    area.SetLayer(Layer::Persistent);
    WorldLine(in, area, t.PolygonPoints[t.PolygonVertexCount - 1], v, Black);
  }
  // The mouse moves that follow draw their rubber band on this layer.
  area.SetLayer(Layer::Overlay);
  ++t.PolygonVertexCount;
  return std::nullopt;
}

std::optional<std::string> PolygonClose(ToolState& t, const PolygonInputs& in, const PenColours& pens, Surface& area) {
  ForgetPolygonAfterRedraw(t, in.view);
  if (t.PolygonVertexCount == 0) return std::nullopt;
  area.ClearOverlay();
  area.SetLayer(Layer::Persistent);
  // With 100 clicked vertices the copy lands at index 100, the last of the 101 slots.
  t.PolygonPoints[t.PolygonVertexCount] = t.PolygonPoints[0];
  ++t.PolygonVertexCount;
  // The count now includes the copy, so the last clicked vertex is at count - 2: after four clicks
  // the count is 5 and the index 3.
  WorldLine(in, area, t.PolygonPoints[0], t.PolygonPoints[t.PolygonVertexCount - 2], Black);
  const double a = PolygonArea(t);

  std::vector<PixelPoint> corners;
  for (int i = 0; i < t.PolygonVertexCount; ++i) {
    const PixelPos p = ToPixel(in, t.PolygonPoints[i]);
    const auto px = ToInt32(p.x), py = ToInt32(p.y);
    // A corner without a 32-bit pixel value ends the loop early. The sizes then differ and the
    // fill is skipped, but the area, computed from world points, is still reported.
    if (!px || !py) break;
    corners.push_back({*px, *py});
  }
  if (static_cast<int>(corners.size()) == t.PolygonVertexCount)
    area.Polygon(corners, true, pens.PenColor3D, pens.PenColor3D);

  t.PolygonToolOn = false;
  t.PolygonOpen = false;
  t.HotMenuButton = 21;
  return "Total Area =" + SignedNumberText(a);
}

// Both picks are moved to the nearest polygon edge, so the distance runs between points on the
// outline and not between the clicks themselves.
std::optional<std::string> DistancePick(ToolState& t, const PolygonInputs& in, Surface& area, double x, double y) {
  ForgetPolygonAfterRedraw(t, in.view);
  const ToolPoint q = NearestPolygonPoint(t, {x, y});
  if (!t.DistanceFirstSet) {
    t.DistanceFirst = q;
    t.DistanceFirstSet = true;
    area.SetLayer(Layer::Overlay);
    return std::nullopt;
  }
  t.DistanceSecond = q;
  area.ClearOverlay();
  // The segment must outlast later overlay clears, so the layer changes before it is drawn.
  area.SetLayer(Layer::Persistent);
  WorldLine(in, area, t.DistanceFirst, t.DistanceSecond, Red);
  t.DistanceToolOn = false;
  t.DistanceFirstSet = false;
  t.HotMenuButton = 22;
  return DistanceText(in.view, PointDistance(t.DistanceFirst, t.DistanceSecond));
}

void PolygonRubberBand(ToolState& tools, const PolygonInputs& in, Surface& area, double x, double y) {
  ForgetPolygonAfterRedraw(tools, in.view);
  const ToolState& t = tools;
  area.ClearOverlay();
  if (t.PolygonVertexCount == 0) return;
  WorldLine(in, area, t.PolygonPoints[t.PolygonVertexCount - 1], NearestTablePoint(in.equations, x, y), Black);
}

// Measures from DistanceFirst, so it is meaningful only after the first pick of DistancePick.
std::string DistanceRubberBand(ToolState& tools, const PolygonInputs& in, Surface& area, double x, double y) {
  ForgetPolygonAfterRedraw(tools, in.view);
  const ToolState& t = tools;
  area.ClearOverlay();
  const ToolPoint q = NearestPolygonPoint(t, {x, y});
  WorldLine(in, area, t.DistanceFirst, q, Red);
  return DistanceText(in.view, PointDistance(t.DistanceFirst, q));
}

}  // namespace curvella
