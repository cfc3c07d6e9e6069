#pragma once
#include "language/compiled_equation.h"

namespace curvella {

// Folds a product that feeds only one term of a sum into that addition.
void FuseProductTerms(CompiledProgram& p);

// Lets an instruction take its first operand straight from the result of
// the instruction before, so sum chains stay out of memory.
void UseResultInPlace(CompiledProgram& p);

}  // namespace curvella
