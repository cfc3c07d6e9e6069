#pragma once
// Pen colours of the equation being drawn and the gradient that moves them
// point by point; rebuilt for every equation of a pass.
#include <array>

#include "base/colour.h"

namespace curvella {

struct PenColours {
  Colour PenColor2D = 0;
  Colour PenColor3D = 0;
  std::array<float, 3> GradBase{};   // red, green, blue of Color1
  std::array<float, 3> GradSlope{};  // change per world unit along the gradient axis
  double GradOrigin = 0;             // start of a 2D y or 3D z gradient
};

}  // namespace curvella
