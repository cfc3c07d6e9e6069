/*
 * Rounds a number to a precision that follows the zoom, then formats it.
 */
#include "view/view_number.h"

#include <cmath>

#include "base/numbers.h"

namespace curvella {

std::optional<double> RoundToView(const ViewState& view, double v) {
  // With 33.6 pixels per division and a zoom scale of 1, log10(1 / 33.6) is about -1.53, which
  // rounds to -2 and gives 2 decimals: 3.14159 becomes 314 / 100 = 3.14.
  const double decimals = RoundHalfEven(std::log10(1 / (view.DivPixelsX * view.ZoomScale))) + 4;
  if (!std::isfinite(decimals)) return std::nullopt;
  const double scale = std::pow(10.0, decimals);
  const auto scaled = ToInt32(v * scale);
  if (!scaled) return std::nullopt;
  return *scaled / scale;
}

std::string ViewNumberText(const ViewState& view, double& v) {
  const auto rounded = RoundToView(view, v);
  if (!rounded) return {};
  v = *rounded;
  return GeneralNumberText(v);
}

}  // namespace curvella
