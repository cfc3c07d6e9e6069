#pragma once
// Lines with a fixed meaning in equation files.
#include <string_view>

namespace curvella {

inline constexpr std::string_view DrawAttStart = "DRAW_ATT {";
inline constexpr std::string_view AxisSetupStart = "AXIS_SETUP {";
inline constexpr std::string_view BlockEnd = "}";
inline constexpr std::string_view LineEnd = "\r\n";

}  // namespace curvella
