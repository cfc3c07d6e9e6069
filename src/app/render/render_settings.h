#pragma once
// The style, view and thread options of `curvella render`, put into a
// workspace through what a file and the dialogs use: the boxes' own styles,
// the Axis Center dialog's OK, the Axis Setup dialog's fields and OK, and the
// Calculation Setup's worker threads.
#include "app/render/render_request.h"
#include "app/workspace.h"
#include "base/fault.h"

namespace curvella {

// Runs once the file or the --eq texts are in the boxes. False, with the
// dialogs' own faults, when a dialog refused the result.
bool ApplyRenderOptions(Workspace& ws, const RenderRequest& r, Faults& faults);

// A 2D style keeps what only surfaces have (polygons, gradients along z),
// as the Draw Setup offers them in 3D only.
void ApplyBoxStyle(DrawAtt& att, const BoxStyleOptions& o, bool surface);

}  // namespace curvella
