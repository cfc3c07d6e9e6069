/*
 * Adapts the AxisFraming interface to view functions that need the whole workspace; Frame drops
 * the height and width afterwards.
 */
#include "app/workspace_axis_framing.h"

#include "app/workspace.h"
#include "view/axis_derivation.h"
#include "view/init_axis_param.h"

namespace curvella {

void WorkspaceAxisFraming::Frame(Surface& area, bool view3D) {
  float height = 0, width = 0;
  InitAxisParam(ws_, area, view3D, height, width);
}

bool WorkspaceAxisFraming::Derive(Surface& area2D) { return InitAxisVal(ws_, area2D); }

}  // namespace curvella
