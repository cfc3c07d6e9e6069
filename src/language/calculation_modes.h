#pragma once
#include <algorithm>

#include "base/cores_present.h"

namespace curvella {

// Reliable (2D only) proves by interval arithmetic which pixels an equation
// passes through; it comes last so the older modes keep their values.
enum class CalcMode { Simple, Advanced, Automatic, Reliable };

inline constexpr int MaxWorkers = 64;

// The Calculation Setup choices; they last until the program ends.
struct CalculationModes {
  CalcMode Mode2D = CalcMode::Automatic;
  CalcMode Mode3D = CalcMode::Automatic;
  bool ScanHorizontally = true;
  bool ScanVertically = true;
  // Threads the root searches of implicit passes run on; 1 searches on the
  // drawing thread itself.
  int Workers = std::min(CoresPresent(), MaxWorkers);
};

}  // namespace curvella
