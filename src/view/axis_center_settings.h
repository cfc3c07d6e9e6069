#pragma once
// The Axis Center dialog: the view centre and the zoom typed directly. Its
// fields keep what was last typed; they are not filled from the view.
#include <string>

namespace curvella {

struct Workspace;

struct AxisCenterSettings {
  std::string Text1 = "0";  // X
  std::string Text2 = "0";  // Y
  std::string Text3 = "0";  // Z
  std::string Text4 = "1";  // Zoom Factor
  int UpDown1 = 1;
};

// The zoom spinner's range; -1 and 0 are skipped.
inline constexpr int ZoomSpinMin = -100;
inline constexpr int ZoomSpinMax = 100;

// OK: ZoomScale from the factor (2 zooms in twice, -2 out twice), the
// centre shifts and the Axis Setup centre texts from the fields. Any field
// that is not a number (or a factor of 0) shows "Invalid Center Coordinate
// or Zoom Factor!" and changes nothing.
bool AxisCenterOk(Workspace& ws, AxisCenterSettings& dialog);

void AxisCenterDefault(AxisCenterSettings& dialog);

// The spinner moved to value: shown as the factor, except that -1 and 0
// are jumped over (down from 1 to -2, up from -2 to 1).
void AxisCenterSpin(AxisCenterSettings& dialog, int value);

}  // namespace curvella
