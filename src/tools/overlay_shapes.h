#pragma once
// Draws the shapes that lie over a drawing area (the rubber band, the trace
// marker and the zoom animation rectangles) onto its overlay layer. The
// caller clears the overlay first when the shapes moved.
#include "base/colour.h"
#include "tools/pointer_readout.h"
#include "view/zoom_state.h"

namespace curvella {

class Surface;

inline constexpr Colour ShapeBlack = MakeColour(0, 0, 0);
inline constexpr Colour ShapeRed = MakeColour(255, 0, 0);

void OutlineRect(Surface& area, const ShapeRect& r, Colour colour);

// area3D: the shapes of DrawBox3D, else those of DrawBox (with the trace
// marker and the points' marks). The animation shapes go to the area of
// the current view, view3D. Pen width and layer are left as they were.
void PaintOverlayShapes(const ZoomState& zoom, const PointerReadout& readout, bool view3D, Surface& area, bool area3D);

// Clears the overlay and paints the shapes again.
void RepaintOverlayShapes(const ZoomState& zoom, const PointerReadout& readout, bool view3D, Surface& area,
                          bool area3D);

}  // namespace curvella
