#pragma once
// Turns a compiled program into straight x86-64 machine code that gives the
// interpreter's bits and failures.
#include "language/compiled_equation.h"

namespace curvella {

// Empty where machine code cannot be made (another CPU, memory that may not
// become executable, a program too large): the interpreter runs it then.
MachineCode CompileToMachineCode(const CompiledProgram& p);

}  // namespace curvella
