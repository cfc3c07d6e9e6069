/*
 * Refuses equations and tools that cannot be drawn or used, before any plotting starts.
 * CheckEquations passes the tokens of each ticked slot to SlotFault and stops at the first fault
 * text it gets back. CheckToolAvailable compiles the table, then judges only the first selected
 * equation. Both report by appending to the caller's fault list and returning false.
 */
#include "plot/check_equations.h"

#include "language/compiler.h"

namespace curvella {

namespace {

bool IsArithmetic(TokenCode t) {
  return t == TokenCode::Plus || t == TokenCode::Minus || t == TokenCode::Times || t == TokenCode::Divide ||
         t == TokenCode::Power;
}

// These tokens clear the way for whatever follows. Any other token, an operator or a function,
// needs one of them or an arithmetic operator directly before it.
bool AllowsOperatorAfter(TokenCode t) {
  return t == TokenCode::Number || t == TokenCode::X || t == TokenCode::Y || t == TokenCode::Z ||
         t == TokenCode::Equals || t == TokenCode::Open || t == TokenCode::Close;
}

// The fault text of one slot, empty when it passes.
std::string SlotFault(const CalculationModes& m, const EqSlot& s, int n) {
  const std::string box = "Error in Equations number" + std::to_string(n);
  bool allows = true, afterArithmetic = false;
  int depth = 0;
  TokenCode previous = TokenCode::Number;
  for (int k = 1; k < s.TokCount; ++k) {
    const TokenCode t = s.Tok[k];
    if (AllowsOperatorAfter(t)) {
      allows = true;
    } else {
      // Two function tokens in a row fail here: the first clears allows, and no arithmetic came
      // between. In "x + f" the plus also clears allows, but afterArithmetic lets f through.
      if (!allows && !afterArithmetic)
        return box + ": '" + std::string(TokenText(previous)) + std::string(TokenText(t)) +
               "' is not valid! An operator or number between them is missing!";
      allows = false;
    }
    afterArithmetic = IsArithmetic(t);
    if (t == TokenCode::Open) ++depth;
    // Testing at each close bracket refuses ")(", whose counts balance; the test after the loop
    // finds brackets left open, as in "(()".
    if (t == TokenCode::Close && --depth < 0) return box + ": unexpected close parenthesis ')'";
    previous = t;
  }
  if (depth > 0) return "Error in Equation" + std::to_string(n) + ": missing right parenthesis ')'";
  if (m.Mode2D == CalcMode::Automatic && m.Mode3D == CalcMode::Automatic) return {};
  const std::string advice =
      " and therefore requires advanced computations. Please enable advanced or automatic mode from "
      "Calculations dialog box.";
  // Only Simple mode restricts the type, and each dimension has its own mode: a Simple 2D mode
  // does not refuse an implicit 3D equation.
  if (m.Mode2D == CalcMode::Simple && s.EqType == EqImplicit2D)
    return box + ": The equation does not start with 'y='" + advice;
  if (m.Mode3D == CalcMode::Simple && s.EqType == EqImplicit3D)
    return box + ": The equation does not start with 'z='" + advice;
  return {};
}

}  // namespace

bool CheckEquations(const EquationTable& table, const CalculationModes& modes, Faults& faults) {
  // LastScanned is itself included. Table slots are skipped, and messages number slots from 1.
  for (int i = 0; i <= table.LastScanned; ++i) {
    if (!SlotTicked(table, i) || table.boxes[i].equation.EqType == EqTable) continue;
    const EqSlot& s = table.boxes[i].equation;
    const std::string fault = SlotFault(modes, s, i + 1);
    if (!fault.empty()) {
      faults.push_back({fault, "Equation Error", PromptIcon::Warning});
      return false;
    }
  }
  return true;
}

bool CheckToolAvailable(EquationTable& table, EvalContext& eval, bool view3D, const TransformState& transform,
                        const std::string& toolName, Faults& faults) {
  // A compile failure ends the check before any equation type is read.
  if (!CompileEquations(table, eval, view3D, &faults)) return false;
  const int k = FirstSelectedEq(table);
  std::string fault;
  if (k == -1) {
    fault = "No equation is selected!";
  } else if (const auto type = table.boxes[k].equation.EqType; type == EqExplicit3D || type == EqImplicit3D || view3D) {
    // The 3D view alone is enough for a refusal, even with a 2D equation selected; the transform
    // is tested only once both are 2D.
    fault = toolName + " Tool is not available in 3D mode!";
  } else if (transform.Transform2DOn != 0) {
    fault = toolName + " Tool is not available for graphs that are transformed by Matrix or Rotation tools!";
  }
  if (fault.empty()) return true;
  faults.push_back({fault, "Curvella", PromptIcon::Warning});
  return false;
}

}  // namespace curvella
