/*
 * Computes a gradient colour per channel as slope times distance plus base, and picks the distance
 * for 2D and 3D points from the style's gradient axis.
 */
#include "plot/gradient_colour.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

namespace curvella {

Colour GradientColour(const PenColours& pens, double d, bool folded, Colour current) {
  std::array<int, 3> channel{};
  for (int k = 0; k < 3; ++k) {
    double v = static_cast<double>(pens.GradSlope[k]) * d + static_cast<double>(pens.GradBase[k]);
    // With base 200, slope -10 and d 30 the value is -100: folded gives 100, unfolded keeps the
    // whole current colour.
    if (folded) v = std::fabs(v);
    const double r = RoundHalfEven(v);
    if (std::isnan(r) || r < 0) return current;
    // Limited before the cast, since a huge double does not fit an int.
    channel[k] = static_cast<int>(std::min(r, 255.0));
  }
  return MakeColour(channel[0], channel[1], channel[2]);
}

void PointColour2D(const DrawAtt& style, PenColours& pens, const VisibleRange& visible, double x, double y) {
  if (style.ColorMode == ColorModeSolid) return;
  // In 2D, an axis other than 0 or 1 leaves the pen as it is.
  if (style.GradAxis == 0)
    pens.PenColor2D = GradientColour(pens, std::fabs(x - visible.xMin), false, pens.PenColor2D);
  else if (style.GradAxis == 1)
    pens.PenColor2D = GradientColour(pens, std::fabs(y - pens.GradOrigin), true, pens.PenColor2D);
}

void PointColour3D(const DrawAtt& style, PenColours& pens, const VisibleRange& visible, double x, double y, double z) {
  if (style.ColorMode == ColorModeSolid) return;
  if (style.GradAxis == 0)
    pens.PenColor3D = GradientColour(pens, x - visible.xMin, false, pens.PenColor3D);
  else if (style.GradAxis == 1)
    pens.PenColor3D = GradientColour(pens, y - visible.yMin, false, pens.PenColor3D);
  else
    pens.PenColor3D = GradientColour(pens, std::fabs(z - pens.GradOrigin), true, pens.PenColor3D);
}

}  // namespace curvella
