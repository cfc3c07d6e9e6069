#pragma once
// State of the draw pass that lives between passes.
#include "plot/progress.h"
#include "plot/row_buffer.h"

namespace curvella {

class Surface;

struct DrawPassState {
  bool StopDrawing = false;
  bool IsDrawing = false;
  bool Axes2DReady = false;
  bool Axes3DReady = false;
  Surface* DrawTarget = nullptr;
  ProgressState progress;
  double SamplingStep = 0;
  Render3DState render3D;
};

}  // namespace curvella
