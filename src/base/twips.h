#pragma once
// Layout lengths of the window and the printed page are in twips
// (1/1440 inch); a screen pixel is 15 of them.

namespace curvella {

inline constexpr double TwipsPerPixel = 15;
inline constexpr double TwipsPerInch = 1440.0;

}  // namespace curvella
