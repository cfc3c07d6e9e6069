#pragma once
// What the primitives need to know about the equation being drawn: where to
// draw, where the world centre is and which part of the world is visible.
// The draw driver fills one for every equation.
#include "base/surface.h"
#include "view/mapping.h"
#include "view/view_state.h"

namespace curvella {

// The visible range widened by 1% of its span on each side, so that lines
// ending just outside the edge still reach the border of the area.
struct ClipBoxBounds {
  double xMin, xMax, yMin, yMax;
};
ClipBoxBounds ClipBox(const VisibleRange& visible);

// The world extent the plotters cover: the plot range around the centre,
// scaled by the zoom.
VisibleRange EquationVisibleRange(const ViewState& view, const WorldPoint3& centre);

struct DrawContext {
  Surface& target;
  WorldPoint3 centre;
  VisibleRange visible;
  ClipBoxBounds clip;
};

DrawContext MakeDrawContext(Surface& target, const ViewState& view, const WorldPoint3& centre);

}  // namespace curvella
