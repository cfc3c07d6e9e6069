#include "language/compile_program.h"
#include "language/compiler.h"
#include "app/workspace.h"

namespace curvella {

void ClassifyEquation(Workspace& ws, int slot) {
  EqSlot& s = ws.equations.EqSlots[slot];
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

void CompileSlot(Workspace& ws, int i, bool reportErrors) {
  EqSlot& s = ws.equations.EqSlots[i];
  s.Tok.fill(TokenCode::Number);
  s.Num.fill(0);
  s.Compiled = {};
  NormaliseEquation(ws, i);
  if (s.Text.empty()) {
    s.TokCount = 1;
    s.EqType = EqUnclassified;
    return;
  }
  BracketPowers(ws, i, reportErrors);
  ExtractNumbers(ws, i);
  TokeniseEquation(ws, i, reportErrors);
  ClassifyEquation(ws, i);
  if (ws.eval.EqError == 0) s.Compiled = BuildCompiledEquation(s);
}

}  // namespace

bool CompileEquations(Workspace& ws, bool reportErrors) {
  if (reportErrors && ws.CollectFormulaText) ws.CollectFormulaText();
  ws.eval.EqError = 0;
  EquationTable& table = ws.equations;
  for (int i = 0; i <= FormulaBoxCount; ++i) {
    if (!table.Selected[i] || table.EqSlots[i].EqType == EqTable) continue;
    CompileSlot(ws, i, reportErrors);
    if (ws.eval.EqError != 0) return false;
  }
  table.LastScanned = FormulaBoxCount + 1;
  return true;
}

}  // namespace curvella
