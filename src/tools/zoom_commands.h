#pragma once
// The zoom buttons over the drawing area. Each changes ZoomScale at once
// and starts the rectangle animation, whose end redraws the graphs.
#include "base/fault.h"
#include "plot/draw_pass_state.h"
#include "tools/tool_state.h"
#include "view/view_slice.h"

namespace curvella {

struct DrawAreas;

// Width over height of the zoom rectangles: the 2D half axes, 1 in 3D.
double ZoomAspect(const ViewState& view);

// The rubber band of the current view (ZoomBox or ZoomBox3D).
ShapeRect& CurrentZoomBox(const ViewState& view, ZoomState& zoom);

// The caller plays "open.wav" (ZoomIn) or "close.wav" (ZoomOut) first.
// Both stop the draw pass under way.
void ZoomIn(ViewSlice v, DrawPassState& draw);
void ZoomOut(ViewSlice v, DrawPassState& draw);

enum class WindowZoomPress {
  NoSelection,  // a fault added, nothing changed
  Zoomed,
  Armed  // the next button release on a drawing area zooms
};

// The Window Zoom button. The caller shows the faults, plays "open.wav"
// unless NoSelection, and keeps the button highlighted while armed.
WindowZoomPress WindowZoomButton(ViewSlice v, const DragRectangle& drag, Faults& faults);

// Zooms onto the visible rubber band over DragRect; false, changing
// nothing, when the band is hidden.
bool WindowZoom(ViewSlice v, const DragRectangle& drag);

// The Clear button: empty axes on the area of the selected tab.
void ClearCommand(ViewSlice v, const DrawAreas& areas, bool tab3D);

}  // namespace curvella
