#pragma once
// State of the draw pass that lives between passes.
#include "plot/progress.h"
#include "plot/row_buffer.h"
#include "plot/shown_graphs.h"

namespace curvella {

class Surface;

// Whether the Draw button's pass runs: Cancelling from the cancel click
// until the pass has ended.
enum class PassState { Idle, Drawing, Cancelling };

struct DrawPassState {
  bool StopDrawing = false;
  PassState pass = PassState::Idle;
  bool Axes2DReady = false;
  bool Axes3DReady = false;
  Surface* DrawTarget = nullptr;
  ProgressState progress;
  double SamplingStep = 0;
  Render3DState render3D;
  // Kept by the passes that draw onto the main areas; the window tells it
  // when an area is cleared.
  ShownGraphs shown;
};

}  // namespace curvella
