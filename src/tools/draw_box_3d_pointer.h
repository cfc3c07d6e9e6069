#pragma once
// The 3D drawing area's mouse: the window-zoom rubber band, the pending
// window zoom, the pop-up menu and the double click into Axis Setup.
#include <functional>

#include "plot/draw_pass_state.h"
#include "tools/tool_state.h"
#include "view/pointer_target.h"
#include "view/view_slice.h"

namespace curvella {

class Surface;

class DrawBox3DPointer : public PointerTarget {
 public:
  // area: the 3D area's surface as it is now (a resize replaces it).
  DrawBox3DPointer(ViewSlice v, DragRectangle& drag, const DrawPassState& draw, std::function<Surface&()> area,
                   PointerWindowHooks& window);

  void MouseDown(int button, double x, double y) override;
  void MouseMove(int buttons, double x, double y) override;
  void MouseUp(int button, double x, double y) override;
  void DoubleClick() override;

 private:
  ViewSlice v_;
  DragRectangle& drag_;
  const DrawPassState& draw_;
  std::function<Surface&()> area_;
  PointerWindowHooks& window_;
};

}  // namespace curvella
