#pragma once
// From the text of a formula box to tokens and a type.
#include <string>

namespace curvella {

struct Workspace;

// Compiles every ticked non-table slot; stops at the first faulty slot.
// Returns false (and EqError is set) when a slot had a fault.
bool CompileEquations(Workspace& ws, bool reportErrors);

void NormaliseEquation(Workspace& ws, int slot);
void BracketPowers(Workspace& ws, int slot, bool reportErrors);
void ExtractNumbers(Workspace& ws, int slot);
void TokeniseEquation(Workspace& ws, int slot, bool reportErrors);
void ClassifyEquation(Workspace& ws, int slot);

// Gives every power of the text the form (base^exponent), caret by caret
// from the left; false when a caret's base or exponent cannot be found,
// leaving the brackets placed before it.
bool BracketEveryPower(std::string& text);

// Upper case in the program's code page (Windows-1252).
std::string UpperCaseText(const std::string& text);

}  // namespace curvella
