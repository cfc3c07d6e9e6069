#pragma once
// The zoom buttons over the drawing area. Each changes ZoomScale at once
// and starts the rectangle animation, whose end redraws the graphs.
namespace curvella {

struct Workspace;
struct ShapeRect;
struct DrawAreas;

// Width over height of the zoom rectangles: the 2D half axes, 1 in 3D.
double ZoomAspect(const Workspace& ws);

// The rubber band of the current view (ZoomBox or ZoomBox3D).
ShapeRect& CurrentZoomBox(Workspace& ws);

// The caller plays "open.wav" (ZoomIn) or "close.wav" (ZoomOut) first.
void ZoomIn(Workspace& ws);
void ZoomOut(Workspace& ws);

enum class WindowZoomPress {
  NoSelection,  // message shown, nothing changed
  Zoomed,
  Armed  // the next button release on a drawing area zooms
};

// The Window Zoom button. The caller plays "open.wav" unless NoSelection,
// and keeps the button highlighted while armed.
WindowZoomPress WindowZoomButton(Workspace& ws);

// Zooms onto the visible rubber band over DragRect; false, changing
// nothing, when the band is hidden.
bool WindowZoom(Workspace& ws);

// The Clear button: empty axes on the area of the selected tab.
void ClearCommand(Workspace& ws, const DrawAreas& areas, bool tab3D);


}  // namespace curvella
