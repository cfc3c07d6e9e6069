#pragma once
// The bytes held from operator new by every thread of the process, and the
// most held since the last reset. Linked only into the test programs that
// measure memory, as it replaces the global operator new and delete.
#include <cstdint>

namespace curvella::testing {

std::int64_t HeapInUse();
std::int64_t HeapPeak();
// Starts a new peak from what is held now.
void ResetHeapPeak();

}  // namespace curvella::testing
