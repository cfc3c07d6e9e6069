/*
 * Runs the Points tool: checks that a search is possible, stores the found points with one pixel
 * mark each, and words the result.
 */
#include "tools/points_tool.h"

#include "plot/check_equations.h"
#include "tools/tool_view.h"

namespace curvella {

bool PointsToolAvailable(const PlotSlice& p, Faults& faults) {
  if (!CheckToolAvailable(p.equations, p.eval, p.view.View3D, p.transform, "Points", faults)) return false;
  // The check above comes first because the boxes must be compiled before IsPointsCurve reads
  // their type.
  for (int box = 0; box < FormulaBoxCount; ++box)
    if (IsPointsCurve(p.equations, box)) return true;
  faults.push_back({"No equation is selected!", "Curvella", PromptIcon::Warning});
  return false;
}

void MarkPointsOfInterest(const PlotSlice& p, PointSearch search, PointMarks& marks) {
  marks.found = FindPointsOfInterest({p.equations, p.view, p.axis, p.modes.Workers}, search);
  marks.marks.clear();
  for (const PointOfInterest& point : marks.found) {
    const PixelPos at = ToolToPixel(p.view, p.axis, point.x, point.y);
    // An intersection takes the colour of its lower-numbered box.
    marks.marks.push_back({at.x, at.y, p.equations.boxes[point.box].style2D.Color1});
  }
}

std::string PointsFoundText(const PointMarks& marks) {
  if (marks.found.empty()) return "No points found in the view!";
  return "Points found: " + std::to_string(marks.found.size());
}

}  // namespace curvella
