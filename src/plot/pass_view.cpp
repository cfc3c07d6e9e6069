/*
 * Classifies copies of the equations and reads the final view's dimension from them.
 */
#include "plot/pass_view.h"

#include <memory>

#include "language/compiler.h"

namespace curvella {

bool PassEndsIn3D(const EquationTable& equations, const EvalContext& eval) {
  auto table = std::make_unique<EquationTable>(equations);
  auto context = std::make_unique<EvalContext>(eval);
  if (!ClassifyEquations(*table, *context, false)) return false;
  // Goes from the last slot down, so the first box that counts decides; if none does, the answer
  // is 2D.
  for (int slot = FormulaBoxCount - 1; slot >= 0; --slot) {
    const BoxRecord& box = table->boxes[slot];
    if (!box.ticked || box.equation.EqType == EqUnclassified) continue;
    return box.equation.EqType == EqExplicit3D || box.equation.EqType == EqImplicit3D;
  }
  return false;
}

}  // namespace curvella
