/*
 * Evaluates one side of an equation slot, by walking its tokens or, for explicit slots, by running
 * the compiled right side. Failure travels in ctx.EqError beside the returned value; EvalTokens
 * does not clear that flag itself, while the explicit forms do.
 */
#include "language/evaluator.h"

#include "base/vector_state.h"
#include "language/numeric_domain.h"
#include "language/token_walk.h"

namespace curvella {

namespace {

// A slot of another type gives 0 with EqError clear, and RhsStart is updated even then.
double EvalExplicit(const EquationTable& table, EvalContext& ctx, int slot, std::int32_t type) {
  const EqSlot& s = table.boxes[slot].equation;
  ctx.RhsStart = FindRhsStart(s);
  ctx.EqError = 0;
  if (s.EqType != type) return 0;
  return EvalRightSide(s, ctx);
}

}  // namespace

double EvalTokens(int& pos, const EqSlot& slot, int level, EvalContext& ctx) {
  ClearUpperVectorState();
  NumericDomain d{ctx};
  const double v = WalkTokens(pos, slot, level, d).v;
  return ctx.EqError != 0 ? 0 : v;
}

int FindRhsStart(const EqSlot& slot) {
  // Tokens count from 1: an "=" at index 2 gives 3.
  for (int k = 1; k < slot.TokCount; ++k)
    if (slot.Tok[k] == TokenCode::Equals) return k + 1;
  return slot.TokCount;
}

double EvalExplicit2D(const EquationTable& table, EvalContext& ctx, int slot) {
  return EvalExplicit(table, ctx, slot, EqExplicit2D);
}
double EvalExplicit3D(const EquationTable& table, EvalContext& ctx, int slot) {
  return EvalExplicit(table, ctx, slot, EqExplicit3D);
}

}  // namespace curvella
