#pragma once
// The Zoom Setup dialog: the factors of the Zoom In and Zoom Out buttons.
#include <array>
#include <string>

#include "base/fault.h"

namespace curvella {

struct ViewState;

struct ZoomSetupSettings {
  std::array<std::string, 2> factorText{"2", "2"};  // Zoom In, Zoom Out
};

inline constexpr int ZoomFactorSpinMin = 1;
inline constexpr int ZoomFactorSpinMax = 100;

// OK: both factors read strictly. A factor that is not a number, or is 0
// or below, adds "Invalid Zoom Factor Values!" and changes nothing.
bool ZoomSetupOk(ViewState& view, const ZoomSetupSettings& dialog, Faults& faults);

}  // namespace curvella
