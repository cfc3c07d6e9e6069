#pragma once
// Turns the style in CurrentDrawAtt into pen colours and gradient state
// before a slot is plotted.
#include "view/mapping.h"

namespace curvella {

struct Workspace;

// visible: the range the equation is drawn over (see EquationVisibleRange).
void PrepareColors(Workspace& ws, int slot, const VisibleRange& visible);

}  // namespace curvella
