#pragma once
// The Zoom Setup dialog: the factors of the Zoom In and Zoom Out buttons.
#include <array>
#include <string>

namespace curvella {

struct Workspace;

struct ZoomSetupSettings {
  std::array<std::string, 2> Text1{"2", "2"};  // ZoomIn Factor, ZoomOut Factor
};

inline constexpr int ZoomFactorSpinMin = 1;
inline constexpr int ZoomFactorSpinMax = 100;

// OK: both factors read strictly. A factor that is not a number, or is 0
// or below, shows "Invalid Zoom Factor Values!" and changes nothing.
bool ZoomSetupOk(Workspace& ws, const ZoomSetupSettings& dialog);

}  // namespace curvella
