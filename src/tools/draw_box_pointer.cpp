/*
 * Turns mouse events on the 2D area into world coordinates held in the shared VarX and VarY, and
 * passes them to whichever tools are switched on. A press begins the drag, moves stretch the band
 * and redraw the overlay, and a release stores the drag's end and may start the pending window
 * zoom. Click takes its position from that stored end, so MouseUp has to come before it.
 */
#include "tools/draw_box_pointer.h"

#include <cmath>

#include "tools/overlay_shapes.h"
#include "tools/zoom_commands.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {

DrawBoxPointer::DrawBoxPointer(ViewSlice v, EvalContext& eval, ToolState& tools, const DrawPassState& draw,
                               const PointerReadout& readout, std::function<Surface&()> area,
                               PointerWindowHooks& window, ToolPointerHooks& hooks)
    : v_(v),
      eval_(eval),
      tools_(tools),
      draw_(draw),
      readout_(readout),
      area_(std::move(area)),
      window_(window),
      hooks_(hooks) {}

bool DrawBoxPointer::PointerToWorld(double x, double y) {
  const PixelPos w = PixelToWorld2D(v_.view, ViewCenterOf(v_.axis), x, y);
  // On failure VarX and VarY keep their earlier values, so callers test the result before reading
  // them.
  if (!std::isfinite(w.x) || !std::isfinite(w.y)) return false;
  eval_.VarX = w.x;
  eval_.VarY = w.y;
  return true;
}

void DrawBoxPointer::MouseDown(int /*button*/, double x, double y) { BeginDrag(tools_.DragRect, x, y); }

void DrawBoxPointer::MouseMove(int buttons, double x, double y) {
  // A move during the Drawing pass is dropped whole: the overlay stays and VarX and VarY are not
  // overwritten.
  if (draw_.pass == PassState::Drawing) return;
  window_.PointerOverArea(x, y);
  Surface& area = area_();
  // The tools' bands and the shapes are laid anew on every move.
  area.ClearOverlay();
  // MoveSteps may give up early, but the shapes still have to be painted, because the overlay has
  // just been cleared.
  MoveSteps(buttons, x, y);
  PaintOverlayShapes(v_.zoom, readout_, v_.view.View3D, area, false);
}

void DrawBoxPointer::MoveSteps(int buttons, double x, double y) {
  if (!PointerToWorld(x, y)) return;
  const ToolState& t = tools_;
  if ((buttons & LeftButton) != 0 && !t.PolygonToolOn)
    v_.zoom.ZoomBox = RubberBand(t.DragRect.DownX, t.DragRect.DownY, x, y);
  // Copies, so that DistanceMove still gets the pointer's position after PolygonMove has run.
  const double wx = eval_.VarX, wy = eval_.VarY;
  if (t.PolygonOpen) hooks_.PolygonMove(wx, wy);
  if (t.DistanceToolOn && t.DistanceFirstSet) hooks_.DistanceMove(wx, wy);
  // The tools may use VarX and VarY as scratch.
  eval_.VarX = wx, eval_.VarY = wy;
  const bool ok = t.TraceOn ? hooks_.PointerTrace(x) : hooks_.PointerReadout();
  if (ok) window_.RestoreHotMenuButton();
}

void DrawBoxPointer::MouseUp(int button, double x, double y) {
  DragRectangle& d = tools_.DragRect;
  d.UpX = x, d.UpY = y;
  // Only the distance pick needs a finite world point; the zoom, the menu and the slope tool go on
  // without one.
  const bool world = PointerToWorld(x, y);
  if (tools_.DistanceToolOn && world) hooks_.DistanceUp(eval_.VarX, eval_.VarY);
  if (v_.zoom.WindowZoomPending) {
    // Cleared before the attempt, so a zoom that is refused does not fire again on the next
    // release.
    v_.zoom.WindowZoomPending = false;
    if (WindowZoom(v_, tools_.DragRect)) {
      RepaintOverlayShapes(v_.zoom, readout_, v_.view.View3D, area_(), false);
      window_.WindowZoomStarted();
    }
  }
  if (button == RightButton) window_.ShowDrawSheetMenu(x, y);
  if (tools_.SlopeOn) hooks_.SlopeUp(x);
}

void DrawBoxPointer::Click() {
  if (!tools_.PolygonToolOn) return;
  const DragRectangle& d = tools_.DragRect;
  if (PointerToWorld(d.UpX, d.UpY)) hooks_.PolygonClick(eval_.VarX, eval_.VarY);
}

void DrawBoxPointer::DoubleClick() {
  if (tools_.PolygonToolOn) hooks_.PolygonDoubleClick();
}

}  // namespace curvella
