#pragma once
#include "language/eq_slot.h"

namespace curvella {

// Records the token walk of both sides of a compiled slot.
CompiledEquation BuildCompiledEquation(const EqSlot& slot);

// The walk from one start position (1 or FindRhsStart) as a program.
CompiledProgram BuildCompiledProgram(const EqSlot& slot, int start);

// Both walks and |right - left|, failing when either side fails.
CompiledProgram BuildDistanceProgram(const EqSlot& slot);

}  // namespace curvella
