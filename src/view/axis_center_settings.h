#pragma once
// The Axis Center dialog: the view centre and the zoom typed directly. Its
// fields keep what was last typed; they are not filled from the view.
#include <string>

#include "base/fault.h"

namespace curvella {

struct AxisSettings;
struct ViewState;

struct AxisCenterSettings {
  std::string x = "0", y = "0", z = "0";
  std::string zoomFactor = "1";
  int zoomSpin = 1;
};

// The zoom spinner's range; -1 and 0 are skipped.
inline constexpr int ZoomSpinMin = -100;
inline constexpr int ZoomSpinMax = 100;

// OK: ZoomScale from the factor (2 zooms in twice, -2 out twice), the
// centre shifts and the Axis Setup centre texts from the fields. Any field
// that is not a number (or a factor of 0) adds "Invalid Center Coordinate
// or Zoom Factor!" and changes nothing.
bool AxisCenterOk(ViewState& view, AxisSettings& axis, const AxisCenterSettings& dialog, Faults& faults);

void AxisCenterDefault(AxisCenterSettings& dialog);

// The spinner moved to value: shown as the factor, except that -1 and 0
// are jumped over (down from 1 to -2, up from -2 to 1).
void AxisCenterSpin(AxisCenterSettings& dialog, int value);

}  // namespace curvella
