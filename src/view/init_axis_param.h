#pragma once
// Clears a drawing surface and draws the coordinate frame of the 2D or 3D
// view on it, deriving the view state for that surface on the way.
#include "view/axis_derivation.h"

namespace curvella {

struct ViewSlice;
class Surface;

// height and width are in/out: when either is 0 or less the surface's size
// is used and written back and the centre pixel moves to its middle;
// otherwise they are the logical size and the centre pixel stays as set.
// The caller hides its window-zoom box first. The returned rulers apply
// when the surface is a main drawing area of the current mode. A 2D frame
// counts in Frames2D, which empties the polygon tool's vertices.
RulerLayout InitAxisParam(ViewSlice s, Surface& surface, bool mode3d, float& height, float& width);

}  // namespace curvella
