#pragma once
// The Calculation Setup dialog without its window: the 2D and 3D
// calculation modes, the two scan options, the worker threads and the
// description frame.
#include <string>
#include <string_view>

#include "language/calculation_modes.h"

namespace curvella {

// One option button of the dialog; the 2D frame has a fourth, Reliable.
enum class CalcOption { Automatic2D, Simple2D, Advanced2D, Reliable2D, Automatic3D, Simple3D, Advanced3D };

inline constexpr std::string_view InitialCalcDescription = "Move your mouse on each mode to see its descriptions here.";

std::string_view DescriptionOf(CalcOption option);

class CalculationSetupModel {
 public:
  explicit CalculationSetupModel(CalculationModes& modes) : modes_(modes) {}

  const std::string& Description() const { return description_; }
  bool Selected(CalcOption option) const;

  void Hover(CalcOption option) { description_ = DescriptionOf(option); }
  void Click(CalcOption option);
  // "Draw Horizontally" / "Draw Vertically"; the panel's boxes show the same.
  void ScanClicked(bool horizontally, bool vertically);
  // "Worker threads", kept within 1 and MaxWorkers.
  void WorkersChanged(int count);
  void Default();
  void Ok() { description_ = InitialCalcDescription; }

 private:
  CalculationModes& modes_;
  std::string description_{InitialCalcDescription};
};

}  // namespace curvella
