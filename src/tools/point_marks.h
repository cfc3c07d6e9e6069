#pragma once
// The points a Points search found, as the 2D area shows them: a mark in
// its curve's colour over the drawing, its kind and coordinates when the
// pointer is over it, and the rows of the Points list and the command line.
#include <string>
#include <vector>

#include "base/colour.h"
#include "tools/points_of_interest.h"

namespace curvella {

class Surface;

struct PointMark {
  double px = 0, py = 0;  // pixel position on the 2D area
  Colour colour = 0;
  bool operator==(const PointMark&) const = default;
};

// Kept until the next Draw clears the area; marks[i] belongs to found[i].
struct PointMarks {
  std::vector<PointOfInterest> found;
  std::vector<PointMark> marks;
  bool operator==(const PointMarks&) const = default;
};

// How near the pointer must come to a mark, pixels: the readout names it
// and the trace stops on it.
inline constexpr double MarkReach = 5;

// Half the width of a mark's diamond, pixels.
inline constexpr double MarkRadius = 5;

void PaintPointMarks(const PointMarks& marks, Surface& area);

// The nearest point whose mark lies within MarkReach pixels of (px, py),
// the first listed of marks on one spot, among the points of `box` when it
// is not negative; -1 when none.
int PointNear(const PointMarks& marks, double px, double py, int box = -1);

// The same for the trace, which rides along its curve: the point of `box`
// whose mark lies nearest the pixel column px, within MarkReach.
int PointInColumn(const PointMarks& marks, double px, int box);

// "1" or "1+2": the boxes numbered from 1.
std::string PointBoxesText(const PointOfInterest& p);

// Whether x (0) or y (1) of a point is known only to the digits a touch
// or a flat top determines: x of a root, an extremum or a horizontal
// tangent, y of a y-intercept or a vertical tangent, both of an
// intersection; neither of an exact point.
bool CoordinateApproximate(const PointOfInterest& p, int coordinate);

// Coordinate 0 (x) or 1 (y) to fifteen significant digits, led by "≈"
// (UTF-8) when approximate.
std::string PointCoordinateText(const PointOfInterest& p, int coordinate);

// "root (~1,0)": the kind and the coordinates, "~" before an approximate
// one; the pointer readout's text, in the program's code page.
std::string PointReadoutText(const PointOfInterest& p);

// kind,boxes,x,y,exact with x and y to 17 significant digits, so they read
// back as the same doubles.
std::string PointLine(const PointOfInterest& p);

// Kinds as the list shows them: "Root", "Y-intercept", ...
std::string PointKindCaption(PointKind kind);

}  // namespace curvella
