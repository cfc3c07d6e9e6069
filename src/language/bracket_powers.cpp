#include <string>

#include "language/compiler.h"
#include "workspace/workspace.h"

namespace curvella {

namespace {

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }
bool IsVariable(char c) { return c == 'X' || c == 'Y' || c == 'Z' || c == 'x' || c == 'y' || c == 'z'; }

}  // namespace

// Positions are 1-based as in the caret of a text box.
bool FindPowerBase(std::string& text, int p) {
  auto at = [&](int q) { return text[q - 1]; };
  int q = p;
  for (;;) {
    if (--q < 1) return false;
    const char c = at(q);
    if (IsVariable(c) || c == 'E' || c == 'P' || c == 'e' || c == 'p') break;
    if (IsNumberChar(c)) {
      while (q > 1 && IsNumberChar(at(q - 1))) --q;
      break;
    }
    if (c == ')') {
      int depth = 1;
      while (depth > 0) {
        if (--q < 1) return false;
        if (at(q) == ')') ++depth;
        else if (at(q) == '(') --depth;
      }
      break;
    }
  }
  text.insert(static_cast<std::size_t>(q - 1), 1, '(');
  return true;
}

bool FindPowerExponent(std::string& text, int p) {
  const int len = static_cast<int>(text.size());
  auto at = [&](int q) { return text[q - 1]; };
  int q = p;
  for (;;) {
    if (++q > len) return false;
    const char c = at(q);
    if (IsVariable(c)) break;
    if (c == '(') {
      int depth = 1;
      while (depth > 0) {
        if (++q > len) return false;
        if (at(q) == '(') ++depth;
        else if (at(q) == ')') --depth;
      }
      break;
    }
    if (IsNumberChar(c)) {
      while (q < len && IsNumberChar(at(q + 1))) ++q;
      break;
    }
  }
  text.insert(static_cast<std::size_t>(q), 1, ')');
  return true;
}

void BracketPowers(Workspace& ws, int slot, bool reportErrors) {
  std::string& text = ws.equations.EqSlots[slot].Text;
  for (int p = 1; p <= static_cast<int>(text.size()); ++p) {
    if (text[p - 1] != '^') continue;
    if (!FindPowerBase(text, p) || !FindPowerExponent(text, p + 1)) {
      ws.eval.EqError = -1;
      if (reportErrors)
        ws.prompts.Message("Error in Equation" + std::to_string(slot + 1) + ": Invalid use of power ^ sign!",
                           "Equation Error", PromptIcon::Warning);
      return;
    }
    ++p;
  }
}

}  // namespace curvella
