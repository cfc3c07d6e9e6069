/*
 * Converts between world values and pixels by one scale: pixels per division, divided by units per
 * division and by the zoom. Vertical terms are subtracted because pixel rows grow downwards.
 */
#include "view/mapping.h"

#include <cmath>

namespace curvella {

// With centre pixel 200, world centre 0, 40 pixels per division, unit 2 and zoom 1, x = 4 lands on
// 200 + 4 * 40 / 2 = 280.
PixelPos WorldToPixel2D(const ViewState& v, const WorldPoint3& c, double x, double y) {
  return {v.CenterPixelX + (x - c.x) * v.DivPixelsX / v.ZoomScale / v.UnitX,
          v.CenterPixelY - (y - c.y) * v.DivPixelsY / v.ZoomScale / v.UnitY};
}

PixelPos PixelToWorld2D(const ViewState& v, const WorldPoint3& c, double px, double py) {
  return {c.x + v.UnitX * v.ZoomScale * (px - v.CenterPixelX) / v.DivPixelsX,
          c.y + v.UnitY * v.ZoomScale * (-(py - v.CenterPixelY)) / v.DivPixelsY};
}

PixelPos Project3D(const ViewState& v, double dx, double dy, double dz) {
  const double X = dx * v.DivPixelsX / v.UnitX;
  const double Y = dy * v.DivPixelsY / v.UnitY;
  const double Z = dz * v.DivPixelsZ / v.UnitZ;
  double u, w;
  if (!v.RealWorldAxis) {
    // X runs down and to the left at 45 degrees, Y to the right and Z up.
    const double a = StoredPi * 45 / 180;
    u = Y - std::cos(a) * X;
    w = Z - std::sin(a) * X;
  } else {
    const double a = v.ProjAngle * StoredPi / 180;
    u = std::cos(a) * (Y - X);
    w = std::cos(a) * Z - std::sin(a) * (X + Y);
  }
  return {v.CenterPixelX + u * (1 / v.ZoomScale), v.CenterPixelY - w * (1 / v.ZoomScale)};
}

VisibleRange VisibleRangeOf(const ViewState& v, const WorldPoint3& c) {
  const double hx = v.HalfAxisX / v.DivPixelsX * v.UnitX * v.ZoomScale;
  const double hy = v.HalfAxisY / v.DivPixelsY * v.UnitY * v.ZoomScale;
  // Z shares the vertical half axis with Y but has its own division size and unit.
  const double hz = v.HalfAxisY / v.DivPixelsZ * v.UnitZ * v.ZoomScale;
  return {c.x - hx, c.x + hx, c.y - hy, c.y + hy, c.z - hz, c.z + hz};
}

}  // namespace curvella
