#include "tools/draw_box_pointer.h"

#include <cmath>

#include "tools/overlay_shapes.h"
#include "tools/pointer_readout.h"
#include "view/mapping.h"
#include "view/view_center.h"
#include "tools/zoom_commands.h"
#include "app/workspace.h"

namespace curvella {

DrawBoxPointer::DrawBoxPointer(Workspace& ws, std::function<Surface&()> area, PointerWindowHooks& window,
                               ToolPointerHooks& tools)
    : ws_(ws), area_(std::move(area)), window_(window), tools_(tools) {}

bool DrawBoxPointer::PointerToWorld(double x, double y) {
  const PixelPos w = PixelToWorld2D(ws_.view, ViewCenterOf(ws_.axis), x, y);
  if (!std::isfinite(w.x) || !std::isfinite(w.y)) return false;
  ws_.eval.VarX = w.x;
  ws_.eval.VarY = w.y;
  return true;
}

void DrawBoxPointer::MouseDown(int /*button*/, double x, double y) {
  BeginDrag(ws_.tools.DragRect, x, y);
}

void DrawBoxPointer::MouseMove(int buttons, double x, double y) {
  if (ws_.draw.pass == PassState::Drawing) return;
  window_.PointerOverArea(x, y);
  Surface& area = area_();
  // The tools' bands and the shapes are laid anew on every move.
  area.ClearOverlay();
  MoveSteps(buttons, x, y);
  PaintOverlayShapes(ws_, area, false);
}

void DrawBoxPointer::MoveSteps(int buttons, double x, double y) {
  if (!PointerToWorld(x, y)) return;
  const ToolState& t = ws_.tools;
  if ((buttons & LeftButton) != 0 && !t.PolygonToolOn)
    ws_.zoom.ZoomBox = RubberBand(t.DragRect.DownX, t.DragRect.DownY, x, y);
  const double wx = ws_.eval.VarX, wy = ws_.eval.VarY;
  if (t.PolygonOpen) tools_.PolygonMove(wx, wy);
  if (t.DistanceToolOn && t.DistanceFirstSet) tools_.DistanceMove(wx, wy);
  // The tools may use VarX and VarY as scratch.
  ws_.eval.VarX = wx, ws_.eval.VarY = wy;
  const bool ok = t.TraceOn ? TraceAt(ws_.equations, ws_.eval, ws_.view, ws_.axis, ws_.readout, x)
                            : ShowReadout(ws_.view, ws_.eval, ws_.readout);
  if (ok) window_.RestoreHotMenuButton();
}

void DrawBoxPointer::MouseUp(int button, double x, double y) {
  DragRectangle& d = ws_.tools.DragRect;
  d.UpX = x, d.UpY = y;
  const bool world = PointerToWorld(x, y);
  if (ws_.tools.DistanceToolOn && world) tools_.DistanceUp(ws_.eval.VarX, ws_.eval.VarY);
  if (ws_.zoom.WindowZoomPending) {
    ws_.zoom.WindowZoomPending = false;
    if (WindowZoom(ws_)) {
      RepaintOverlayShapes(ws_, area_(), false);
      window_.WindowZoomStarted();
    }
  }
  if (button == RightButton) window_.ShowDrawSheetMenu(x, y);
  if (ws_.tools.SlopeOn) tools_.SlopeUp(x);
}

void DrawBoxPointer::Click() {
  if (!ws_.tools.PolygonToolOn) return;
  const DragRectangle& d = ws_.tools.DragRect;
  if (PointerToWorld(d.UpX, d.UpY)) tools_.PolygonClick(ws_.eval.VarX, ws_.eval.VarY);
}

void DrawBoxPointer::DoubleClick() {
  if (ws_.tools.PolygonToolOn) tools_.PolygonDoubleClick();
}

}  // namespace curvella
