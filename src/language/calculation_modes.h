#pragma once

namespace curvella {

enum class CalcMode { Simple, Advanced, Automatic };

// The Calculation Setup choices; they last until the program ends.
struct CalculationModes {
  CalcMode Mode2D = CalcMode::Automatic;
  CalcMode Mode3D = CalcMode::Automatic;
  bool ScanHorizontally = true;
  bool ScanVertically = true;
};

}  // namespace curvella
