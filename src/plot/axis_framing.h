#pragma once
// The view layer's work a pass asks for on the main drawing areas: clearing
// an area with fresh axes, and deriving the view from the 2D area.
namespace curvella {

class Surface;

class AxisFraming {
 public:
  virtual ~AxisFraming() = default;
  // Clears the area and draws its axes for the 2D or the 3D view.
  virtual void Frame(Surface& area, bool view3D) = 0;
  // Derives the view of the current mode from the 2D area without drawing;
  // false when a step failed.
  virtual bool Derive(Surface& area2D) = 0;
};

}  // namespace curvella
