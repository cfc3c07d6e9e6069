#pragma once
// The polygon-area and distance tools: snapping, nearest points on the
// stored polygon, the shoelace area and the clicks that build and measure.
#include <optional>
#include <string>

#include "tools/tool_state.h"

namespace curvella {

struct AxisSettings;
struct EquationTable;
struct PenColours;
struct ViewState;
class Surface;

// What the polygon and distance tools read: the ticked tables a click snaps
// to, and the view and axis centre that place world points on the area.
struct PolygonInputs {
  const EquationTable& equations;
  const ViewState& view;
  const AxisSettings& axis;
};

// Far point returned for a zero-length edge, so it never wins.
inline constexpr ToolPoint FarPoint{3.402823E+38, 3.402823E+38};

// Snaps to the nearest point of the first ticked table of points; the point
// itself when there is no such table or it holds no points.
ToolPoint NearestTablePoint(const EquationTable& table, double x, double y);
ToolPoint ClosestPointOnSegment(ToolPoint q, ToolPoint r, ToolPoint s);
// The nearest point on the stored polygon's edges; (0, 0) without edges.
ToolPoint NearestPolygonPoint(const ToolState& tools, ToolPoint q);
double PolygonArea(const ToolState& tools);
double PointDistance(ToolPoint a, ToolPoint b);

// Empties the vertices when the 2D axes were drawn again since they were
// taken; every entry below does this first.
void ForgetPolygonAfterRedraw(ToolState& tools, const ViewState& view);

// A click while the polygon tool is on, at the pointer's world point.
// Returns a message line text when the click is refused (polygon full).
std::optional<std::string> PolygonAddVertex(ToolState& tools, const PolygonInputs& in, Surface& area, double x,
                                            double y);
// The double click: closes, fills and measures; returns the message text.
std::optional<std::string> PolygonClose(ToolState& tools, const PolygonInputs& in, const PenColours& pens,
                                        Surface& area);

// A button release while the distance tool is on. The first pick returns
// nothing; the second draws the segment, ends the tool and returns the
// message, before which the window empties the message line.
std::optional<std::string> DistancePick(ToolState& tools, const PolygonInputs& in, Surface& area, double x, double y);

// Rubber bands of a mouse move, on the overlay: from the last vertex to the
// snapped pointer; from the first distance point to the nearest polygon
// point, returning the live "Distance = " text.
void PolygonRubberBand(ToolState& tools, const PolygonInputs& in, Surface& area, double x, double y);
std::string DistanceRubberBand(ToolState& tools, const PolygonInputs& in, Surface& area, double x, double y);

}  // namespace curvella
