#pragma once
// The equation language's functions, powers and MOD over intervals, with
// the point evaluator's failure rules. Each result holds every value the
// point evaluator returns for an argument in the interval (and the exact
// value), split into pieces where the function jumps or has a pole.
#include <array>

#include "language/interval.h"

namespace curvella {

struct IntervalResult {
  std::array<Interval, 4> pieces{};
  int count = 1;
  bool mayFail = false;   // the evaluator fails for some argument
  bool mustFail = false;  // ... for every argument
  bool jump = false;      // a pole or a jump lies inside

  static IntervalResult Of(Interval v) { return {{v}, 1}; }
  static IntervalResult Failed() {
    IntervalResult r;
    r.mayFail = r.mustFail = true;
    return r;
  }
};

// The parts of b below and above 0, in that order; 0 itself left out.
int NonZeroParts(Interval b, Interval out[2]);

Interval IntervalSin(Interval a);
Interval IntervalCos(Interval a);
Interval IntervalAtan(Interval a);
Interval IntervalAbs(Interval a);
IntervalResult IntervalTan(Interval a);
IntervalResult IntervalAsin(Interval a);
IntervalResult IntervalAcos(Interval a);
IntervalResult IntervalLog(Interval a);
IntervalResult IntervalLn(Interval a);
IntervalResult IntervalRoot(Interval a);
IntervalResult IntervalQuotient(Interval a, Interval b);
IntervalResult IntervalPower(Interval a, Interval b);
IntervalResult IntervalRemainder(Interval a, Interval b);

}  // namespace curvella
