#pragma once
// Getting one slot ready for its plotter: visible range and clip box, the
// style, pen width, colours, right-hand side and row buffers.
#include <optional>

#include "plot/draw_context.h"
#include "plot/plot_slice.h"

namespace curvella {

// Uses the 3D style when View3D is set. Empty when the step cannot be
// computed (Quality 0), which ends the pass.
std::optional<DrawContext> PrepareSlot(const PlotSlice& p, int slot, Surface& target, const WorldPoint3& centre);

}  // namespace curvella
