#pragma once
#include <vector>

namespace curvella {

struct Workspace;

// Appends every value of x (1), y (2) or z (3) in [lo, hi] where the two
// sides of the slot's equation meet. The other variables keep their values.
void FindRoots(Workspace& ws, std::vector<double>& results, int slot, int variable, double lo, double hi);

}  // namespace curvella
