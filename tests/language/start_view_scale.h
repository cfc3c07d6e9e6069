#pragma once
// The root search's scale in the start-up view, which the language cannot
// see: 16 units across x and 10 across y and z on the 600 x 400 area, not
// zoomed.
#include "language/find_roots.h"

namespace curvella::testing {

inline RootSearchScale StartViewScale(int variable) { return {variable == 1 ? 16.0 : 10.0, 1.0}; }

}  // namespace curvella::testing
