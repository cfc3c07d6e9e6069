#pragma once
// The progress display of a draw pass: the bar Perc and the label Digital.
#include <string>

#include "base/colour.h"

namespace curvella {

class DrawHooks;

struct ProgressState {
  std::string Digital = "0%";
};

// Label text for fraction f: never "100%", and "99%" sticks until reset.
std::string ProgressText(const std::string& current, double f);
// Bar colour: from dark to lighter green as f grows.
Colour ProgressColour(double f);

void PercentGo(ProgressState& p, DrawHooks& hooks, double f);
// Resets to "0%" behind a hold of the display, which leaves the last
// percentage readable for 0.2 s without pausing the pass.
void InitPerc(ProgressState& p, DrawHooks& hooks);

}  // namespace curvella
