#pragma once
// Coarse value ranges of a graph inside the view, sampled about once per
// range unit. They only steer gradient colours.
#include "language/eq_slot.h"
#include "language/eval_context.h"
#include "view/mapping.h"
#include "view/view_state.h"

namespace curvella {

// Where a y or z gradient starts and how far it runs. A span of 0 means a
// flat, invisible or unevaluable graph; the caller then picks another span.
struct GradientSpan {
  double origin = 0;
  double span = 0;
};

// y range of a y= slot inside the visible y range; other slots sample as 0.
// Samples that fail to evaluate contribute nothing.
GradientSpan CurveValueRange(const EquationTable& table, EvalContext& ctx, const ViewState& view, int slot,
                             const VisibleRange& visible);

// z range of a z= slot (its value) or an implicit 3D slot (its solutions
// for z) over the visible x-y range, inside the visible z range.
GradientSpan SurfaceValueRange(const EquationTable& table, EvalContext& ctx, const ViewState& view, int slot,
                               const VisibleRange& visible);

}  // namespace curvella
