#pragma once
// Reads and dirties the upper vector state of the calling thread, where the
// processor reports it.
#include <cstdint>

#include "base/vector_state.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>

namespace curvella::testing {

// XGETBV with ecx = 1 tells which state components are in use.
inline bool VectorStateReadable() {
  unsigned a, b, c, d;
  return UpperVectorStateExists() && __get_cpuid_count(0xD, 1, &a, &b, &c, &d) && (a & 4) != 0;
}

inline bool UpperStateInUse() {
  std::uint32_t low, high;
  __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
  return (low & 4) != 0;
}

// What an AVX routine that returns without vzeroupper leaves behind.
inline void DirtyUpperState() { __asm__ volatile("vpcmpeqd %%ymm8, %%ymm8, %%ymm8" ::: "xmm8"); }

}  // namespace curvella::testing

#else

namespace curvella::testing {
inline bool VectorStateReadable() { return false; }
inline bool UpperStateInUse() { return false; }
inline void DirtyUpperState() {}
}  // namespace curvella::testing

#endif
