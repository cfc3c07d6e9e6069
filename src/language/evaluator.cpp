#include "language/evaluator.h"

#include "language/numeric_domain.h"
#include "language/token_walk.h"
#include "app/workspace.h"

namespace curvella {

namespace {

double EvalExplicit(Workspace& ws, int slot, std::int32_t type) {
  EqSlot& s = ws.equations.EqSlots[slot];
  ws.eval.RhsStart = FindRhsStart(s);
  ws.eval.EqError = 0;
  if (s.EqType != type) return 0;
  return EvalRightSide(s, ws.eval);
}

}  // namespace

double EvalTokens(int& pos, const EqSlot& slot, int level, EvalContext& ctx) {
  NumericDomain d{ctx};
  return WalkTokens(pos, slot, level, d).v;
}

int FindRhsStart(const EqSlot& slot) {
  for (int k = 1; k < slot.TokCount; ++k)
    if (slot.Tok[k] == TokenCode::Equals) return k + 1;
  return slot.TokCount;
}

double EvalExplicit2D(Workspace& ws, int slot) { return EvalExplicit(ws, slot, EqExplicit2D); }
double EvalExplicit3D(Workspace& ws, int slot) { return EvalExplicit(ws, slot, EqExplicit3D); }

}  // namespace curvella
