/*
 * Turns pointer events on the 3D area into a rubber-band box and, on release, a pending window
 * zoom. The handlers share the caller's drag rectangle, whose down corner anchors both the box and
 * the double click.
 */
#include "tools/draw_box_3d_pointer.h"

#include "tools/overlay_shapes.h"
#include "tools/zoom_commands.h"

namespace curvella {

namespace {

// The 3D area has no trace marker.
void RepaintShapes(const ZoomState& zoom, bool view3D, Surface& area) {
  RepaintOverlayShapes(zoom, PointerReadout{}, view3D, area, true);
}

}  // namespace

DrawBox3DPointer::DrawBox3DPointer(ViewSlice v, DragRectangle& drag, const DrawPassState& draw,
                                   std::function<Surface&()> area, PointerWindowHooks& window)
    : v_(v), drag_(drag), draw_(draw), area_(std::move(area)), window_(window) {}

void DrawBox3DPointer::MouseDown(int /*button*/, double x, double y) { BeginDrag(drag_, x, y); }

void DrawBox3DPointer::MouseMove(int buttons, double x, double y) {
  // Moves during a drawing pass are dropped whole, before the window hook or the box changes.
  if (draw_.pass == PassState::Drawing) return;
  window_.PointerOverArea(x, y);
  // Equality, so another button held as well leaves the box as it was.
  if (buttons != LeftButton) return;
  const DragRectangle& d = drag_;
  v_.zoom.ZoomBox3D = RubberBand(d.DownX, d.DownY, x, y);
  RepaintShapes(v_.zoom, v_.view.View3D, area_());
}

void DrawBox3DPointer::MouseUp(int button, double x, double y) {
  DragRectangle& d = drag_;
  d.UpX = x, d.UpY = y;
  if (v_.zoom.WindowZoomPending) {
    // Cleared before the attempt, so a refused zoom also uses up the request.
    v_.zoom.WindowZoomPending = false;
    if (WindowZoom(v_, drag_)) {
      RepaintShapes(v_.zoom, v_.view.View3D, area_());
      window_.WindowZoomStarted();
    }
  }
  if (button == RightButton) window_.ShowDrawSheetMenu(x, y);
}

void DrawBox3DPointer::DoubleClick() {
  const DragRectangle& d = drag_;
  window_.OpenAxisSetup3D(d.DownX, d.DownY);
}

}  // namespace curvella
