#pragma once
// A meeting point of the two sides, from the rough sample the root search
// records to the precision the equation holds.
#include "language/eq_slot.h"
#include "language/eval_context.h"
#include "language/find_roots.h"

namespace curvella {

// Where the sides cross inside the bracket, the crossing bisected down to
// neighbouring doubles (the sample stays when the sides lie further apart
// there, as across a pole); where they only touch, the closest approach
// rounded to the digits a touch determines, about half of them. Leaves the
// variable (1 = x, 2 = y, 3 = z) at the result and EqError clear.
double RefineRoot(const EqSlot& slot, EvalContext& ctx, int variable, const RootBracket& bracket);

// How a refined meeting was reached: a crossing bisected to neighbouring
// doubles, a touch's closest approach, or the sample kept where the sign
// changes across a pole.
enum class MeetingKind { Crossing, Touch, Sample };

struct Meeting {
  double at;
  MeetingKind kind;
  double gap;  // how far apart the sides lie at the closest point seen, before a touch is rounded
};

// The same refinement over any gap of one variable.
Meeting RefineMeeting(const GapFunction& gap, const RootBracket& bracket);

}  // namespace curvella
