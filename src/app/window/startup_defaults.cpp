#include "app/window/startup_defaults.h"

#include "app/workspace.h"
#include "base/numbers.h"

namespace curvella {

void SetStartupDefaults(Workspace& ws, const Axis3DOptions& axis3D) {
  ViewState& v = ws.view;
  v.ZoomScale = 1;
  v.PrevZoomScale = 1;
  v.ZoomInFactor = 2;
  v.ZoomOutFactor = 2;
  v.View3D = false;
  v.RealWorldAxis = axis3D.RealWorldAxis;
  // An angle that does not fit keeps the previous one.
  if (const auto half = ToInt16(ReadLenient(axis3D.AngleText) / 2)) v.ProjAngle = *half;
  ResetDrawAtt(ws.equations);
}

}  // namespace curvella
