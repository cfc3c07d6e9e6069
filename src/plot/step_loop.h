#pragma once
// A counted loop over doubles with a step of either sign: from, from + step,
// ... while not past `to`, the step added to the running value each time
// (so rounding accumulates). A negative step over a rising range visits
// nothing; a step that no longer moves the value ends the loop.
#include <vector>

namespace curvella {

template <class Body>
void StepLoop(double from, double to, double step, Body body) {
  if (!(step > 0 || step < 0)) return;
  for (double t = from; step > 0 ? t <= to : t >= to; t += step) {
    if (!body(t) || t + step == t) return;
  }
}

// Every value the loop visits, bit for bit, for work shared out ahead.
inline std::vector<double> StepValues(double from, double to, double step) {
  std::vector<double> values;
  StepLoop(from, to, step, [&](double t) {
    values.push_back(t);
    return true;
  });
  return values;
}

}  // namespace curvella
