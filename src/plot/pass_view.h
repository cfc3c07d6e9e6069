#pragma once
// The view a Draw pass ends in, known before the pass: a render makes only
// the drawing area that it writes.
#include "language/eq_slot.h"
#include "language/eval_context.h"

namespace curvella {

// The view the Draw button's pass ends in: each drawn box switches to its
// own dimension, so the last ticked box that is not empty decides. The
// boxes are classified on copies, leaving the one compile to the pass; a
// fault gives the 2D view (nothing is drawn then anyway).
bool PassEndsIn3D(const EquationTable& equations, const EvalContext& eval);

}  // namespace curvella
