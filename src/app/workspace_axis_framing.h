#pragma once
// The view layer's axis framing for passes the app runs, over the whole
// workspace (the view functions it calls still take it).
#include "plot/axis_framing.h"

namespace curvella {

struct Workspace;

class WorkspaceAxisFraming : public AxisFraming {
 public:
  explicit WorkspaceAxisFraming(Workspace& ws) : ws_(ws) {}
  void Frame(Surface& area, bool view3D) override;
  bool Derive(Surface& area2D) override;

 private:
  Workspace& ws_;
};

}  // namespace curvella
