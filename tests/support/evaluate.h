/*
 * Runs a slot's left or right side at a given point, by walking its tokens or through its compiled
 * form, so tests can compare value and failure. Both helpers overwrite the variables and the error
 * code in the fixture's shared EvalContext.
 */
#pragma once
// Evaluates one side of a compiled slot with both engines.
#include "language/evaluator.h"
#include "support/language_fixture.h"

namespace curvella::testing {

struct SideResult {
  double value;
  bool failed;
};

inline SideResult EvalByTokens(EquationFixture& f, int slot, bool right, double x, double y = 0, double z = 0) {
  EvalContext& c = f.eval;
  // EqError is cleared first, since a leftover error would count as this run's failure.
  c.VarX = x, c.VarY = y, c.VarZ = z, c.EqError = 0;
  const EqSlot& s = f.equations.boxes[slot].equation;
  int pos = right ? FindRhsStart(s) : 1;
  const double v = EvalTokens(pos, s, 0, c);
  return {v, c.EqError != 0};
}

inline SideResult EvalCompiled(EquationFixture& f, int slot, bool right, double x, double y = 0, double z = 0) {
  EvalContext& c = f.eval;
  c.VarX = x, c.VarY = y, c.VarZ = z, c.EqError = 0;
  const EqSlot& s = f.equations.boxes[slot].equation;
  const double v = right ? EvalRightSide(s, c) : EvalLeftSide(s, c);
  return {v, c.EqError != 0};
}

}  // namespace curvella::testing
