#pragma once
// The view work a pass asks for on the main drawing areas: clearing an area
// with fresh axes, and deriving the view from the 2D area.
#include "view/view_slice.h"

namespace curvella {

class Surface;

class AxisFraming {
 public:
  explicit AxisFraming(ViewSlice view) : view_(view) {}
  // Clears the area and draws its axes for the 2D or the 3D view.
  void Frame(Surface& area, bool view3D);
  // Derives the view of the current mode from the 2D area without drawing;
  // false when a step failed.
  bool Derive(Surface& area2D);

 private:
  ViewSlice view_;
};

}  // namespace curvella
