#pragma once
// One tick of each zoom animation timer. Sizes are pixels; (width, height)
// is the drawable size of the current view's area, whose middle the
// rectangles are centred on. A tick returns true when the animation ended
// and the graphs must be drawn again (only when an equation is ticked).
#include "language/eq_slot.h"
#include "view/view_state.h"
#include "view/zoom_state.h"

namespace curvella {

// Blink: four ticks toggle the inner border, then grow or shrink follows.
void Timer2Tick(ZoomAnimation& a);
// Grow from the zoomed-in extent to the full sheet, 11.4 pixels a tick.
bool Timer1Tick(const ViewState& view, ZoomAnimation& a, const EquationTable& equations, double width, double height);
// Shrink from the full sheet to 1 / ZoomOutFactor of it, 11.4 pixels a tick.
bool Timer3Tick(const ViewState& view, ZoomAnimation& a, const EquationTable& equations, double width, double height);
// Move the window-zoom rectangle to the middle, at most 19 pixels a tick
// along each axis, then blink.
void Timer4Tick(ZoomAnimation& a, double width, double height);

bool AnimationRunning(const ZoomAnimation& a);

}  // namespace curvella
