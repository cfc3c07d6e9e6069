#pragma once
// Turns the style in CurrentDrawAtt into pen colours and gradient state
// before a slot is plotted.
#include "plot/plot_slice.h"
#include "view/mapping.h"

namespace curvella {

// visible: the range the equation is drawn over (see EquationVisibleRange).
void PrepareColors(const PlotSlice& p, int slot, const VisibleRange& visible);

}  // namespace curvella
