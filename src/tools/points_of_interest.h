#pragma once
// Points of interest of the ticked 2D curves over the visible view: roots
// and intercepts, extrema and tangent points, and the intersections of
// every pair of curves.
#include <string_view>
#include <vector>

namespace curvella {

struct AxisSettings;
struct EquationTable;
struct ViewState;

// In the order the points are listed.
enum class PointKind { Root, YIntercept, Maximum, Minimum, HorizontalTangent, VerticalTangent, Intersection };

// "root", "y-intercept", "maximum", "minimum", "horizontal-tangent",
// "vertical-tangent", "intersection".
std::string_view PointKindName(PointKind kind);

// Which kinds a search looks for: roots and intercepts, extrema and tangent
// points, intersections, or all of them.
enum class PointSearch { Roots, Extrema, Intersections, All };

bool SearchFinds(PointSearch search, PointKind kind);

struct PointOfInterest {
  PointKind kind = PointKind::Root;
  int box = 0;        // 0-based
  int otherBox = -1;  // the second curve of an intersection, else -1
  double x = 0, y = 0;
  bool exact = true;  // false: only the digits a touch or a tangent determines
  bool operator==(const PointOfInterest&) const = default;
};

// What the search reads: the compiled boxes over the view the plotters
// covered, on this many threads.
struct PointsInputs {
  const EquationTable& equations;
  const ViewState& view;
  const AxisSettings& axis;
  int workers = 1;
};

// Boxes the search works on: ticked, compiled as y = f(x) or as an
// implicit equation in x and y.
bool IsPointsCurve(const EquationTable& equations, int box);

// The points of the ticked curves that lie in the visible view, each once,
// sorted by kind, then x, then y. The boxes must be compiled.
std::vector<PointOfInterest> FindPointsOfInterest(const PointsInputs& in, PointSearch search);

}  // namespace curvella
