#pragma once
// Numbers shown on the sheet (tick labels, readouts) are rounded to a few
// decimals below the size of one pixel.
#include <optional>
#include <string>

#include "view/view_state.h"

namespace curvella {

// Empty when the scaled value does not fit a 32-bit integer.
std::optional<double> RoundToView(const ViewState& view, double v);

// Rounds v in place and returns its text; empty text (v unchanged) when
// it cannot be rounded.
std::string ViewNumberText(const ViewState& view, double& v);

}  // namespace curvella
