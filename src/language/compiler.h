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

// The text with "(" before the base of the power whose caret is at the
// 1-based position p, or with ")" after its exponent; false when the scan
// runs off the text.
bool FindPowerBase(std::string& text, int p);
bool FindPowerExponent(std::string& text, int p);

// Upper case in the program's code page (Windows-1252).
std::string UpperCaseText(const std::string& text);

}  // namespace curvella
