/*
 * Takes the standard library's thread count and turns 0, its answer for unknown, into 1.
 */
#include "base/cores_present.h"

#include <thread>

namespace curvella {

int CoresPresent() {
  const unsigned n = std::thread::hardware_concurrency();
  return n < 1 ? 1 : static_cast<int>(n);
}

}  // namespace curvella
