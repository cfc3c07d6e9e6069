#pragma once
#include "language/compiled_equation.h"

namespace curvella {

// Folds a product that feeds only one term of a sum into that addition.
void FuseProductTerms(CompiledProgram& p);

// Adds a check for a non-finite result after each product, quotient or sum
// whose value could lose it on the way to the end (as 1 / inf is 0); the
// others are caught by the check of a later result.
void CheckWhereNeeded(CompiledProgram& p);

// Lets an instruction take its first operand straight from the result of
// the instruction before, so sum chains stay out of memory.
void UseResultInPlace(CompiledProgram& p);

}  // namespace curvella
