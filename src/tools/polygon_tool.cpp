#include "tools/polygon_tool.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "base/surface.h"
#include "tools/tool_view.h"
#include "view/view_number.h"
#include "app/workspace.h"

namespace curvella {

namespace {

constexpr Colour Black = 0;
constexpr Colour Red = MakeColour(255, 0, 0);
constexpr double FarDistance = 3.402823E+38;

void WorldLine(const Workspace& ws, Surface& area, ToolPoint a, ToolPoint b, Colour colour) {
  const PixelPos p = ToolToPixel(ws.view, ws.axis, a.x, a.y), q = ToolToPixel(ws.view, ws.axis, b.x, b.y);
  area.Line(p.x, p.y, q.x, q.y, colour);
}

std::string DistanceText(const Workspace& ws, double d) {
  const std::string text = ViewNumberText(ws.view, d);
  return "Distance = " + (text.empty() ? GeneralNumberText(d) : text);
}

// A space stands in for the sign of a value that is not negative.
std::string SignedNumberText(double v) { return (v < 0 ? "" : " ") + GeneralNumberText(v); }

}  // namespace

ToolPoint NearestTablePoint(const Workspace& ws, double x, double y) {
  const EquationTable& table = ws.equations;
  for (int i = 0; i < FormulaBoxCount; ++i) {
    const EqSlot& slot = table.EqSlots[i];
    if (slot.EqType != EqTable || !table.Selected[i]) continue;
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

ToolPoint ClosestPointOnSegment(ToolPoint q, ToolPoint r, ToolPoint s) {
  const double dx = s.x - r.x, dy = s.y - r.y;
  const double d2 = dx * dx + dy * dy;
  if (d2 == 0) return FarPoint;
  const double t = std::clamp(((q.y - r.y) * dy + (q.x - r.x) * dx) / d2, 0.0, 1.0);
  return {r.x + t * dx, r.y + t * dy};
}

ToolPoint NearestPolygonPoint(const ToolState& tools, ToolPoint q) {
  ToolPoint best{0, 0};
  double min = FarDistance;
  for (int i = 0; i + 1 < tools.PolygonVertexCount; ++i) {
    const ToolPoint p = ClosestPointOnSegment(q, tools.PolygonPoints[i], tools.PolygonPoints[i + 1]);
    const double d = PointDistance(p, q);
    if (d < min) min = d, best = p;
  }
  return best;
}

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

double PointDistance(ToolPoint a, ToolPoint b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

void ForgetPolygonAfterRedraw(ToolState& tools, const ViewState& view) {
  if (tools.PolygonFrame == view.Frames2D) return;
  tools.PolygonVertexCount = 0;
  tools.PolygonFrame = view.Frames2D;
}

std::optional<std::string> PolygonAddVertex(Workspace& ws, Surface& area, double x, double y) {
  ToolState& t = ws.tools;
  ForgetPolygonAfterRedraw(t, ws.view);
  if (!t.PolygonOpen) {
    t.PolygonOpen = true;
    t.PolygonVertexCount = 0;
  }
  // The last slot is kept for the closing copy of the first vertex.
  if (t.PolygonVertexCount >= MaxPolygonVertices)
    return "A polygon can have at most 100 vertices. Double click to close it.";
  const ToolPoint v = NearestTablePoint(ws, x, y);
  t.PolygonPoints[t.PolygonVertexCount] = v;
  if (t.PolygonVertexCount > 0) {
    area.SetLayer(Layer::Persistent);
    WorldLine(ws, area, t.PolygonPoints[t.PolygonVertexCount - 1], v, Black);
  }
  area.SetLayer(Layer::Overlay);
  ++t.PolygonVertexCount;
  return std::nullopt;
}

std::optional<std::string> PolygonClose(Workspace& ws, Surface& area) {
  ToolState& t = ws.tools;
  ForgetPolygonAfterRedraw(t, ws.view);
  if (t.PolygonVertexCount == 0) return std::nullopt;
  area.ClearOverlay();
  area.SetLayer(Layer::Persistent);
  t.PolygonPoints[t.PolygonVertexCount] = t.PolygonPoints[0];
  ++t.PolygonVertexCount;
  WorldLine(ws, area, t.PolygonPoints[0], t.PolygonPoints[t.PolygonVertexCount - 2], Black);
  const double a = PolygonArea(t);

  std::vector<PixelPoint> corners;
  for (int i = 0; i < t.PolygonVertexCount; ++i) {
    const PixelPos p = ToolToPixel(ws.view, ws.axis, t.PolygonPoints[i].x, t.PolygonPoints[i].y);
    const auto px = ToInt32(p.x), py = ToInt32(p.y);
    if (!px || !py) break;
    corners.push_back({*px, *py});
  }
  if (static_cast<int>(corners.size()) == t.PolygonVertexCount)
    area.Polygon(corners, true, ws.pens.PenColor3D, ws.pens.PenColor3D);

  t.PolygonToolOn = false;
  t.PolygonOpen = false;
  t.HotMenuButton = 21;
  return "Total Area =" + SignedNumberText(a);
}

std::optional<std::string> DistancePick(Workspace& ws, Surface& area, double x, double y) {
  ToolState& t = ws.tools;
  ForgetPolygonAfterRedraw(t, ws.view);
  const ToolPoint q = NearestPolygonPoint(t, {x, y});
  if (!t.DistanceFirstSet) {
    t.DistanceFirst = q;
    t.DistanceFirstSet = true;
    area.SetLayer(Layer::Overlay);
    return std::nullopt;
  }
  t.DistanceSecond = q;
  area.ClearOverlay();
  area.SetLayer(Layer::Persistent);
  WorldLine(ws, area, t.DistanceFirst, t.DistanceSecond, Red);
  t.DistanceToolOn = false;
  t.DistanceFirstSet = false;
  t.HotMenuButton = 22;
  return DistanceText(ws, PointDistance(t.DistanceFirst, t.DistanceSecond));
}

void PolygonRubberBand(Workspace& ws, Surface& area, double x, double y) {
  ForgetPolygonAfterRedraw(ws.tools, ws.view);
  const ToolState& t = ws.tools;
  area.ClearOverlay();
  if (t.PolygonVertexCount == 0) return;
  WorldLine(ws, area, t.PolygonPoints[t.PolygonVertexCount - 1], NearestTablePoint(ws, x, y), Black);
}

std::string DistanceRubberBand(Workspace& ws, Surface& area, double x, double y) {
  ForgetPolygonAfterRedraw(ws.tools, ws.view);
  const ToolState& t = ws.tools;
  area.ClearOverlay();
  const ToolPoint q = NearestPolygonPoint(t, {x, y});
  WorldLine(ws, area, t.DistanceFirst, q, Red);
  return DistanceText(ws, PointDistance(t.DistanceFirst, q));
}

}  // namespace curvella
