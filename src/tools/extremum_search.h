#pragma once
// The local highest and lowest points of a curve y = f(x) along a stretch,
// smooth tops and corners alike.
#include <functional>
#include <vector>

namespace curvella {

// f(x), NaN where it fails.
using CurveFunction = std::function<double(double)>;

struct Extremum {
  double x;
  bool maximum;
  bool exact;  // a corner narrowed to neighbouring doubles
};

// Every local extremum strictly inside [lo, hi] that `samples` equal steps
// show, in rising x. A smooth top is placed where the central difference
// of f changes sign, good to about ten digits; a corner where the two
// sides meet. Poles and the ends of the domain are none.
std::vector<Extremum> FindExtrema(const CurveFunction& f, double lo, double hi, int samples);

}  // namespace curvella
