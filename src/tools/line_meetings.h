#pragma once
// Where the two sides of a gap of one variable meet along a stretch: the
// root search's brackets, each refined to the precision the meeting holds.
#include <vector>

#include "language/find_roots.h"

namespace curvella {

struct LineMeeting {
  double at;
  bool exact;  // a crossing to neighbouring doubles; false for a touch
};

// Every meeting in [lo, hi], in rising order, each once. Crossings are
// exact; touches are kept only where the sides come together to rounding
// and are given to the digits a touch determines. A sign change across a
// pole is no meeting, and neither is a stretch where the gap stays zero
// (a curve lying on another).
std::vector<LineMeeting> FindLineMeetings(const GapFunction& gap, double lo, double hi, const RootSearchScale& scale);

}  // namespace curvella
