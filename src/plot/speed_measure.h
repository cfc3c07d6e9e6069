#pragma once
// The start-up speed measurement: how many test-equation evaluations and
// dots the machine manages in one second.
#include <functional>

#include "base/colour.h"

namespace curvella {

class Surface;
class StartupLog;

inline constexpr const char* SpeedTestEquation = "Y=1+X+X^2+SinX+2(5+1)";

// now() gives seconds on a steady clock. The test equation is compiled in
// slots of its own, so the user's slots stay as they are. Returns
// steps per second, 0 when the test equation cannot be compiled.
double MeasureSpeed(Surface& area2D, Colour foreground, StartupLog& log, const std::function<double()>& now,
                    double duration = 1.0);

}  // namespace curvella
