#pragma once
// The linear map applied to every graph before it is drawn.
#include <array>
#include <cstdint>

namespace curvella {

// M0..M8 in row order; identity at start.
struct TransformState {
  std::array<double, 9> M{1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::int16_t Transform2DOn = 0;
  std::int16_t Transform3DOn = 0;
};

}  // namespace curvella
