/*
 * Computes overlay rectangles from pixel coordinates, turning a drag in any direction into a left
 * top corner with a non-negative size.
 */
#include "view/shape_rect.h"

#include <cmath>

namespace curvella {

ShapeRect CentredRect(double cx, double cy, double width, double height, bool visible) {
  return {cx - width / 2, cy - height / 2, width, height, visible};
}

ShapeRect RubberBand(double downX, double downY, double x, double y) {
  const double dx = x - downX, dy = y - downY;
  ShapeRect r;
  // Dragging from 100 back to 60 gives Left 60 and Width 40.05.
  if (dx < 0) {
    r.Left = x;
    r.Width = 0.05 + std::abs(dx);
  } else {
    r.Left = downX;
    r.Width = dx;
  }
  if (dy < 0) {
    r.Top = y;
    r.Height = 0.05 + std::abs(dy);
  } else {
    r.Top = downY;
    r.Height = dy;
  }
  r.Visible = std::abs(dx) > 0.1 && std::abs(dy) > 0.1;
  return r;
}

}  // namespace curvella
