/*
 * Takes each ticked slot from its text to tokens, a type and, when asked, the programs that
 * evaluate it. CompileSlot runs its passes in a fixed order, because the later ones read the Text,
 * Tok and TokCount left by the earlier ones. EqError carries a fault back to CompileSlots, which
 * stops at that slot.
 */
#include "language/compile_program.h"
#include "language/compiler.h"

#include <utility>

namespace curvella {

void ClassifyEquation(EqSlot& s) {
  s.EqType = EqUnclassified;
  if (s.Text.starts_with("Z=")) {
    s.EqType = EqExplicit3D;
  } else {
    for (int k = 1; k <= s.TokCount && k <= MaxTokens; ++k)
      if (s.Tok[k] == TokenCode::Z) s.EqType = EqImplicit3D;
  }
  if (s.EqType == EqUnclassified) s.EqType = s.Text.starts_with("Y=") ? EqExplicit2D : EqImplicit2D;
}

namespace {

// Builds the programs only when asked: the type is known without them.
void CompileSlot(EquationTable& table, EvalContext& eval, int i, bool view3D, Faults* faults, bool build) {
  EqSlot& s = table.boxes[i].equation;
  s.Tok.fill(TokenCode::Number);
  s.Num.fill(0);
  // Set aside so that equal new programs can take over their machine code; a slot that fails or is
  // only classified keeps default programs.
  const CompiledEquation previous = std::exchange(s.Compiled, {});
  NormaliseEquation(table, i, view3D);
  if (s.Text.empty()) {
    s.TokCount = 1;
    s.EqType = EqUnclassified;
    return;
  }
  BracketPowers(table, eval, i, faults);
  ExtractNumbers(s);
  TokeniseEquation(table, eval, i, faults);
  ClassifyEquation(s);
  if (build && eval.EqError == 0) s.Compiled = BuildCompiledEquation(s, previous);
}

bool CompileSlots(EquationTable& table, EvalContext& eval, bool view3D, Faults* faults, bool build) {
  eval.EqError = 0;
  for (int i = 0; i <= FormulaBoxCount; ++i) {
    // The last i lies past the boxes; SlotTicked is false there, so the short circuit keeps
    // boxes[i] from being read.
    if (!SlotTicked(table, i) || table.boxes[i].equation.EqType == EqTable) continue;
    CompileSlot(table, eval, i, view3D, faults, build);
    if (eval.EqError != 0) return false;
  }
  table.LastScanned = FormulaBoxCount + 1;
  return true;
}

}  // namespace

bool CompileEquations(EquationTable& table, EvalContext& eval, bool view3D, Faults* faults) {
  return CompileSlots(table, eval, view3D, faults, true);
}

bool ClassifyEquations(EquationTable& table, EvalContext& eval, bool view3D) {
  return CompileSlots(table, eval, view3D, nullptr, false);
}

}  // namespace curvella
