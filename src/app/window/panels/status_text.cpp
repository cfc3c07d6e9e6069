/*
 * Turns view and speed values into the panel's texts and colours, without touching a widget. The
 * functions keep no state: the caller stores the fade counter and passes it back to FadeStep on
 * the next tick.
 */
#include "app/window/panels/status_text.h"

#include <algorithm>

#include "base/numbers.h"
#include "view/axis_settings.h"
#include "view/view_number.h"
#include "view/view_state.h"

namespace curvella {

std::string SignedText(double v) {
  const std::string text = GeneralNumberText(v);
  return v < 0 ? text : " " + text;
}

std::string AxisCenterLine(const AxisSettings& axis, bool view3D) {
  std::string point = "(" + axis.centerX + "," + axis.centerY;
  if (view3D) point += "," + axis.centerZ;
  return "Axis Center:      " + point + ")";
}

std::optional<std::string> ZoomFactorLine(double zoomScale) {
  // Scales up to 1 show the reciprocal, larger ones the negated scale: 0.5 gives 2 and 4 gives -4.
  const auto f = ToInt32(zoomScale <= 1 ? 1 / zoomScale : -zoomScale);
  if (!f) return std::nullopt;
  return "Zoom Factor:   " + SignedText(*f) + "X";
}

std::optional<std::string> DivisionLine(const ViewState& view) {
  const auto u = RoundToView(view, view.ZoomScale);
  if (!u) return std::nullopt;
  return "Each Division:  " + SignedText(*u) + " units";
}

std::string SpeedLine(double speed) {
  const double n = RoundHalfEven(speed);
  return "Speed: " + SignedText(n) + " pix/s";
}

SpeedLampColours SpeedLamps(double speed) {
  SpeedLampColours lamps{0x008000, 0x00C0C0, 0x000080};
  // The limits themselves fall to the slower lamp: exactly 200 lights yellow, exactly 100 red.
  if (speed > 200)
    lamps.green = 0x00FF00;
  else if (speed > 100)
    lamps.yellow = 0x00FFFF;
  else
    lamps.red = 0x0000FF;
  return lamps;
}

FadeTick FadeStep(int counter) {
  bool running = true;
  // A counter of 0 means idle, so the first tick starts at 500 and 50 more bring it back to 0.
  if (counter == 0) {
    counter = 500;
  } else {
    counter -= 10;
    if (counter <= 0) {
      counter = 0;
      running = false;
    }
  }
  // Red stays at 255 until the counter drops below that, while blue falls from the start: 500
  // gives red 255 and blue 250, 100 gives 100 and 50.
  const int blue = static_cast<int>(RoundHalfEven(counter / 2.0));
  return {counter, running, MakeColour(std::min(counter, 255), 0, blue)};
}

}  // namespace curvella
