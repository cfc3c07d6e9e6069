/*
 * Maps the dialog's option buttons onto the calculation modes and supplies the text that describes
 * each. The model works on the caller's CalculationModes by reference, so a click, a scan choice
 * or a new worker count takes effect at once and Ok only resets the description. Selected and
 * Click share one mapping, which keeps the buttons in step with the stored modes.
 */
#include "plot/settings/calculation_setup_model.h"

#include <algorithm>

namespace curvella {

namespace {

// Relies on the order of CalcOption: a 2D option added after Automatic3D would be taken for a 3D
// one.
bool Is3D(CalcOption o) { return o >= CalcOption::Automatic3D; }

CalcMode ModeOf(CalcOption o) {
  switch (o) {
    case CalcOption::Simple2D:
    case CalcOption::Simple3D: return CalcMode::Simple;
    case CalcOption::Advanced2D:
    case CalcOption::Advanced3D: return CalcMode::Advanced;
    case CalcOption::Reliable2D: return CalcMode::Reliable;
    // Both Automatic options end here, as would a new option without a case.
    default: return CalcMode::Automatic;
  }
}

}  // namespace

std::string_view DescriptionOf(CalcOption option) {
  switch (option) {
    case CalcOption::Automatic2D:
    case CalcOption::Automatic3D:
      return "Automatic: This mode automatically decides if Simple or Advanced computation is used for drawing "
             "selected equations.";
    case CalcOption::Simple2D:
      return "Simple Mode: This is the simplest mode that Curvella uses for its graphing calculations. It is fast, "
             "with a good drawing quality, but at a same time it causes a great deal of limitation in the form of "
             "the formulas users can enter. For example, all formulas MUST begin with 'y='.";
    case CalcOption::Advanced2D:
      return "Advanced Mode: Curvella uses its Advanced computations to make it possible to graph any complicated "
             "non-standard formulas. In this mode you no longer need to be concern about having y on the left side "
             "of the equal sign or having it not associated with any coefficient. For example, you could enter "
             "'x=xy+Siny' !";
    case CalcOption::Reliable2D:
      return "Reliable Mode: Curvella proves every pixel it draws, so separate branches are never joined and small "
             "curves are never missed. Pixels it can neither prove nor rule out are shown in a lighter tint. It is "
             "slower than Advanced.";
    case CalcOption::Simple3D: return "Simple Mode: This mode in 3D works exactly like the one in 2D.";
    case CalcOption::Advanced3D: return "Advanced Mode: This mode in 3D works exactly like the one in 2D.";
  }
  // Reached only by a value that is no enumerator, since the switch has no default.
  return InitialCalcDescription;
}

bool CalculationSetupModel::Selected(CalcOption option) const {
  return (Is3D(option) ? modes_.Mode3D : modes_.Mode2D) == ModeOf(option);
}

// Only the option's own dimension changes: Advanced3D sets Mode3D and leaves Mode2D alone.
void CalculationSetupModel::Click(CalcOption option) {
  (Is3D(option) ? modes_.Mode3D : modes_.Mode2D) = ModeOf(option);
  // Clicking the 2D "Simple" option leaves the description as it is.
  if (option != CalcOption::Simple2D) Hover(option);
}

void CalculationSetupModel::ScanClicked(bool horizontally, bool vertically) {
  modes_.ScanHorizontally = horizontally;
  modes_.ScanVertically = vertically;
}

// A count of 0 or less becomes 1.
void CalculationSetupModel::WorkersChanged(int count) { modes_.Workers = std::clamp(count, 1, MaxWorkers); }

void CalculationSetupModel::Default() {
  // Assigns through the reference, so the scan options and worker count are reset along with both
  // modes.
  modes_ = CalculationModes{};
  description_ = InitialCalcDescription;
}

}  // namespace curvella
