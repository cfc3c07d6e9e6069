#pragma once
// The Points tool of the menu: its entry check, the search over the view
// with the marks it leaves, and the line it types into the message line.
#include <string>

#include "base/fault.h"
#include "plot/plot_slice.h"
#include "tools/point_marks.h"

namespace curvella {

// Refuses, with the tools' messages, in 3D, under a transformation and
// without a ticked 2D curve. Compiles the boxes.
bool PointsToolAvailable(const PlotSlice& p, Faults& faults);

// The points of the ticked curves over the view, each marked in its
// (first) box's colour; they replace the marks of an earlier search.
void MarkPointsOfInterest(const PlotSlice& p, PointSearch search, PointMarks& marks);

// "Points found: 3" or "No points found in the view!".
std::string PointsFoundText(const PointMarks& marks);

}  // namespace curvella
