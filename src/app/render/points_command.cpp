/*
 * Runs the point search without a window: it sets up a workspace from the request, frames the axes
 * on a surface that stands in for the drawing area, checks the equations and prints what is found.
 * All checks come before the first line of output, so a run refused by one of them leaves out
 * empty.
 */
#include "app/render/points_command.h"

#include <memory>

#include "app/render/render_command.h"
#include "app/workspace.h"
#include "picture/null_surface.h"
#include "plot/axis_framing.h"
#include "plot/check_equations.h"
#include "plot/draw_driver.h"
#include "tools/point_marks.h"
#include "tools/points_tool.h"

namespace curvella {

int RunPoints(const PointsRequest& request, std::ostream& out, std::ostream& err) {
  StreamPrompts prompts(err);
  auto ws = std::make_unique<Workspace>(prompts);
  // A setup that returns true may still have shown a message, and that counts as a fault too.
  if (!ConfigureWorkspace(*ws, request.view, err) || prompts.shown()) return 1;
  // The view the 2D drawing area of that size shows, as a Draw frames it.
  NullSurface area(QSize(request.view.width, request.view.height));
  // Framing has to come before the search, which reads ws->view and ws->axis.
  AxisFraming framing(ws->viewSlice());
  framing.Frame(area, false);
  Faults faults;
  // Each check runs only if the one before it passed, so the equations are not examined under a
  // bad axis setup.
  if (!framing.Derive(area)) {
    faults.push_back({BadAxisSetupText, "Curvella", PromptIcon::Warning});
  } else if (PointsToolAvailable(ws->plotSlice(), faults)) {
    CheckEquations(ws->equations, ws->modes, faults);
  }
  if (!faults.empty()) {
    ShowFaults(ws->prompts, faults);
    return 1;
  }
  for (const PointOfInterest& p :
       FindPointsOfInterest({ws->equations, ws->view, ws->axis, ws->modes.Workers}, request.search))
    out << PointLine(p) << "\n";
  // Forces buffered lines out, so a write that fails, as on a full disk, shows in the stream's
  // state and gives exit code 1.
  out.flush();
  return out ? 0 : 1;
}

}  // namespace curvella
