#pragma once
// The sliders' block of an equation file, after the AXIS_SETUP block:
//   SLIDERS {
//   box number min max step speed ends
//   }
// one line per slider, ends being Loop, BackAndForth or Once.
#include <optional>
#include <string>
#include <string_view>

#include "document/slider_settings.h"

namespace curvella {

inline constexpr std::string_view SlidersStart = "SLIDERS {";

std::string SliderLine(const SliderEntry& entry);
// Empty when the line is not one SliderLine writes with usable settings.
std::optional<SliderEntry> ReadSliderLine(std::string_view line);

}  // namespace curvella
