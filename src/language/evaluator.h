#pragma once
// Evaluation of compiled equations at the current point (VarX, VarY, VarZ).
#include "language/eq_slot.h"
#include "language/eval_context.h"

namespace curvella {

// The reference token walker. Starts at pos (1 for the left side, RhsStart
// for the right), leaves pos on the last token consumed. Sets EqError on
// failure and returns 0 then, as the compiled forms do: the value table and
// the pointer's trace show what a failed evaluation returns.
double EvalTokens(int& pos, const EqSlot& slot, int level, EvalContext& ctx);

// The same result through the slot's compiled form, for the sides that
// start at 1 or at FindRhsStart.
inline double EvalLeftSide(const EqSlot& slot, EvalContext& ctx) {
  return slot.Compiled.Left.Evaluate(ctx.VarX, ctx.VarY, ctx.VarZ, ctx.Scratch, ctx.EqError);
}
inline double EvalRightSide(const EqSlot& slot, EvalContext& ctx) {
  return slot.Compiled.Right.Evaluate(ctx.VarX, ctx.VarY, ctx.VarZ, ctx.Scratch, ctx.EqError);
}
// Right side minus left side in one run.
inline double EvalGap(const EqSlot& slot, EvalContext& ctx) {
  return slot.Compiled.Gap.Evaluate(ctx.VarX, ctx.VarY, ctx.VarZ, ctx.Scratch, ctx.EqError);
}

// Index just after the first "=", or TokCount when there is none.
int FindRhsStart(const EqSlot& slot);

// Right side of a y= (type 1) or z= (type 3) slot at the current point;
// 0 for other types. Sets RhsStart, clears EqError first.
double EvalExplicit2D(const EquationTable& table, EvalContext& ctx, int slot);
double EvalExplicit3D(const EquationTable& table, EvalContext& ctx, int slot);

}  // namespace curvella
