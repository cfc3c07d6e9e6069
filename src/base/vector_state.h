#pragma once
// Code built for AVX (Qt's painting and image code, for one) can leave the
// upper halves of the vector registers in use. Until they are cleared every
// SSE instruction after it, the evaluators' own and libm's, pays for the
// mixed state, many times the cost of a sine on some processors. The state
// is per thread and comes back with any painting, so the evaluators clear it
// each time they are entered.
namespace curvella {

// True where the processor and the system run AVX, so that vzeroupper exists.
inline bool UpperVectorStateExists() {
#if defined(__x86_64__) && defined(__GNUC__)
  return __builtin_cpu_supports("avx");
#else
  return false;
#endif
}

// Code compiled for AVX leaves no mixed state of its own (the compiler clears
// it), so only SSE builds need the instruction.
inline void ClearUpperVectorState() {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__AVX__)
  if (UpperVectorStateExists()) __asm__ volatile("vzeroupper");
#endif
}

}  // namespace curvella
