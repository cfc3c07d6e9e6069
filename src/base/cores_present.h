#pragma once

namespace curvella {

// The cores the machine offers (at least 1): how many threads a pass
// computes on unless told otherwise.
int CoresPresent();

}  // namespace curvella
