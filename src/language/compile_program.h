#pragma once
#include "language/eq_slot.h"

namespace curvella {

// Records the token walk of both sides of a compiled slot. A program whose
// instructions equal its counterpart in previous takes over that one's
// machine code: a box is compiled again at every draw, and making the code
// costs more than a short pass.
CompiledEquation BuildCompiledEquation(const EqSlot& slot, const CompiledEquation& previous = {});

// The walk from one start position (1 or FindRhsStart) as a program.
CompiledProgram BuildCompiledProgram(const EqSlot& slot, int start, const CompiledProgram& previous = {});

// Both walks and right - left, failing when either side fails.
CompiledProgram BuildGapProgram(const EqSlot& slot, const CompiledProgram& previous = {});

}  // namespace curvella
