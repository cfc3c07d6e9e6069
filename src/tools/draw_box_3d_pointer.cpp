#include "tools/draw_box_3d_pointer.h"

#include "tools/overlay_shapes.h"
#include "tools/zoom_commands.h"
#include "app/workspace.h"

namespace curvella {

DrawBox3DPointer::DrawBox3DPointer(Workspace& ws, std::function<Surface&()> area, PointerWindowHooks& window)
    : ws_(ws), area_(std::move(area)), window_(window) {}

void DrawBox3DPointer::MouseDown(int /*button*/, double x, double y) {
  BeginDrag(ws_.tools.DragRect, x, y);
}

void DrawBox3DPointer::MouseMove(int buttons, double x, double y) {
  if (ws_.draw.pass == PassState::Drawing) return;
  window_.PointerOverArea(x, y);
  if (buttons != LeftButton) return;
  const DragRectangle& d = ws_.tools.DragRect;
  ws_.zoom.ZoomBox3D = RubberBand(d.DownX, d.DownY, x, y);
  RepaintOverlayShapes(ws_, area_(), true);
}

void DrawBox3DPointer::MouseUp(int button, double x, double y) {
  DragRectangle& d = ws_.tools.DragRect;
  d.UpX = x, d.UpY = y;
  if (ws_.zoom.WindowZoomPending) {
    ws_.zoom.WindowZoomPending = false;
    if (WindowZoom(ws_)) {
      RepaintOverlayShapes(ws_, area_(), true);
      window_.WindowZoomStarted();
    }
  }
  if (button == RightButton) window_.ShowDrawSheetMenu(x, y);
}

void DrawBox3DPointer::DoubleClick() {
  const DragRectangle& d = ws_.tools.DragRect;
  window_.OpenAxisSetup3D(d.DownX, d.DownY);
}

}  // namespace curvella
