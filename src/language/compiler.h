#pragma once
// From the text of a formula box to tokens and a type.
#include <string>

#include "base/fault.h"
#include "language/eq_slot.h"
#include "language/eval_context.h"

namespace curvella {

// Compiles every ticked non-table slot from its SourceText; stops at the
// first faulty slot. Returns false (and EqError is set) when a slot had a
// fault. view3D: a text without "=" is read as z= rather than y=. With a
// sink, the fault's message is appended to it; without, it is only flagged.
bool CompileEquations(EquationTable& table, EvalContext& eval, bool view3D, Faults* faults);
// The same slots read up to their tokens and types, with the same result
// and EqError, but no programs built to evaluate them (they are left
// empty): a look at the types before the compile that draws.
bool ClassifyEquations(EquationTable& table, EvalContext& eval, bool view3D);

void NormaliseEquation(EquationTable& table, int slot, bool view3D);
void BracketPowers(EquationTable& table, EvalContext& eval, int slot, Faults* faults);
void ExtractNumbers(EqSlot& slot);
void TokeniseEquation(EquationTable& table, EvalContext& eval, int slot, Faults* faults);
void ClassifyEquation(EqSlot& slot);

// Gives every power of the text the form (base^exponent), caret by caret
// from the left; false when a caret's base or exponent cannot be found,
// leaving the brackets placed before it.
bool BracketEveryPower(std::string& text);

// Upper case in the program's code page (Windows-1252).
std::string UpperCaseText(const std::string& text);

}  // namespace curvella
