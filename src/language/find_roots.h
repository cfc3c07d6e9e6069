#pragma once
#include <functional>
#include <vector>

#include "language/eq_slot.h"
#include "language/eval_context.h"

namespace curvella {

// How fine the search looks, from the view the roots are for: dips narrower
// than a millionth of the visible span of the variable are not looked into,
// and differences below a hundredth of the zoom scale count as meetings.
struct RootSearchScale {
  double visibleSpan;
  double zoomScale;
};

// Appends every value of x (1), y (2) or z (3) in [lo, hi] where the two
// sides of the slot's equation meet. The other variables keep their values.
void FindRoots(const EquationTable& table, EvalContext& ctx, std::vector<double>& results, int slot, int variable,
               double lo, double hi, const RootSearchScale& scale);

// A meeting as the sweep records it: the sample `at` and its neighbours
// one step either side, kept inside the window the sweep covered.
struct RootBracket {
  double at;
  double lo;
  double hi;
};

// The same search, each meeting with the samples around it.
void FindRootBrackets(const EquationTable& table, EvalContext& ctx, std::vector<RootBracket>& results, int slot,
                      int variable, double lo, double hi, const RootSearchScale& scale);

// Right side minus left side at a value of the one free variable, NaN
// where a side fails: any pair of sides, such as two curves along a line.
using GapFunction = std::function<double(double)>;

// The same search over such a gap.
void FindGapBrackets(const GapFunction& gap, std::vector<RootBracket>& results, double lo, double hi,
                     const RootSearchScale& scale);

}  // namespace curvella
