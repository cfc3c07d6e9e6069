#pragma once
// Texts and colours of the information panel: the view lines, the speed
// line with its lamps, and the fade of a changed line.
#include <optional>
#include <string>

#include "base/colour.h"

namespace curvella {

struct AxisSettings;
struct ViewState;

// A leading blank for values that are not negative, "-" otherwise.
std::string SignedText(double v);

std::string AxisCenterLine(const AxisSettings& axis, bool view3D);
// Empty when the factor cannot be formed (a scale of 0).
std::optional<std::string> ZoomFactorLine(double zoomScale);
std::optional<std::string> DivisionLine(const ViewState& view);
std::string SpeedLine(double speed);

inline constexpr const char* InitialAxisCenterLine = "Axis Center:               (0,0,0)";
inline constexpr const char* InitialZoomFactorLine = "Zoom Factor:            1X";
inline constexpr const char* InitialDivisionLine = "Each Division:          1 units";
inline constexpr const char* InitialSpeedLine = "Speed:";

// Lamp colours, green, yellow, red.
struct SpeedLampColours {
  Colour green, yellow, red;
  bool operator==(const SpeedLampColours&) const = default;
};
SpeedLampColours SpeedLamps(double speed);

// One 100 ms tick of a line's fade: the counter falls from 500 to 0, the
// text goes from magenta to black.
struct FadeTick {
  int counter;
  bool running;
  Colour colour;
};
FadeTick FadeStep(int counter);

}  // namespace curvella
