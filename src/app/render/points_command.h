#pragma once
// `curvella points`: the points of interest of the curves, without the window.
#include <ostream>

#include "app/render/points_request.h"

namespace curvella {

// Prints one line per point to out and faults, in the program's message
// texts, to err. Returns the exit code: 0, or 1 after a fault.
int RunPoints(const PointsRequest& request, std::ostream& out, std::ostream& err);

}  // namespace curvella
