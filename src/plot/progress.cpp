/*
 * Turns the finished fraction of a pass into a label and bar colour for the hooks, with the last
 * label kept in ProgressState as the only memory between calls.
 */
#include "plot/progress.h"

#include <algorithm>

#include "base/numbers.h"
#include "plot/draw_hooks.h"

namespace curvella {

std::string ProgressText(const std::string& current, double f) {
  if (f < 0.99 && current != "99%") {
    const auto percent = ToInt32(100 * f);
    // A fraction with no integer result falls through to "99%", which then sticks.
    if (percent) return std::to_string(*percent) + "%";
  }
  return "99%";
}

Colour ProgressColour(double f) {
  const auto green = ToInt32(100 + 100 * f).value_or(100);
  return MakeColour(50, std::clamp(green, 0, 255), 50);
}

void PercentGo(ProgressState& p, DrawHooks& hooks, double f) {
  const std::string text = ProgressText(p.Digital, f);
  const bool changed = text != p.Digital;
  p.Digital = text;
  hooks.ShowProgress(f, ProgressColour(f), text);
  // Steps that leave the label unchanged skip this yield.
  if (changed) hooks.Yield();
}

void InitPerc(ProgressState& p, DrawHooks& hooks) {
  hooks.HoldProgress(200);
  p.Digital = "0%";
  hooks.ClearProgress();
  hooks.ShowProgress(0, ProgressColour(0), p.Digital);
}

}  // namespace curvella
