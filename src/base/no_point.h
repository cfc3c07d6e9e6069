#pragma once

namespace curvella {

// Marks an absent point or a failed sample.
inline constexpr double NoPoint = 3.402823E+38;

}  // namespace curvella
