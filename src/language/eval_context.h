#pragma once
#include <cstdint>

#include "language/eval_scratch.h"

namespace curvella {

inline constexpr int MaxTermLevel = 10;
inline constexpr int MaxTerms = 50;

// The current point and the failure flag shared by evaluator and callers.
struct EvalContext {
  double VarX = 0;
  double VarY = 0;
  double VarZ = 0;
  std::int16_t EqError = 0;  // 0 clear, -1 set
  int RhsStart = 0;
  double TermSums[MaxTermLevel + 1][MaxTerms + 1] = {};
  EvalScratch Scratch;  // registers of the compiled programs
};

}  // namespace curvella
