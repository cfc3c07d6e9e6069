#pragma once
#include <string>

#include "base/fault.h"
#include "language/calculation_modes.h"
#include "language/eq_slot.h"
#include "language/eval_context.h"
#include "view/transform_state.h"

namespace curvella {

// The check before drawing: brackets, operators between functions and the
// calculation-mode restrictions. Appends the first fault and returns false.
bool CheckEquations(const EquationTable& table, const CalculationModes& modes, Faults& faults);

// Entry check of the Trace, Slope and Area tools: compiles with reporting,
// then refuses 3D graphs, the 3D view and transformed graphs.
bool CheckToolAvailable(EquationTable& table, EvalContext& eval, bool view3D, const TransformState& transform,
                        const std::string& toolName, Faults& faults);

}  // namespace curvella
