/*
 * Fills in the missing coordinate of a point on the first selected equation, and can make a point
 * the axis centre. FindValue picks the target box from which boxes are filled, and Compute loads
 * the given values into the shared evaluation context. A dependent value is then evaluated
 * directly, while x or y as an unknown goes through SolveFor, which brackets roots over the
 * visible range and refines the first. Results go back into the boxes as text.
 */
#include "tools/find_value.h"

#include <optional>
#include <vector>

#include "base/fault.h"
#include "base/numbers.h"
#include "language/evaluator.h"
#include "language/find_roots.h"
#include "language/refine_root.h"
#include "plot/draw_context.h"
#include "view/axis_settings.h"
#include "view/view_center.h"
#include "view/view_number.h"

namespace curvella {

namespace {

// The values index both the text boxes and the variable pointers in SetPoint, so their order must
// match in both.
enum Box { BoxX = 0, BoxY = 1, BoxZ = 2 };

// Reads the given boxes into the current point; false when one is not a number.
bool SetPoint(EvalContext& eval, const std::array<std::string, 3>& boxes, std::initializer_list<Box> which) {
  double* vars[3] = {&eval.VarX, &eval.VarY, &eval.VarZ};
  for (Box b : which) {
    const auto v = ReadStrict(boxes[b]);
    if (!v) return false;
    *vars[b] = *v;
  }
  return true;
}

// An evaluation error still counts as a result: the box shows the dash and no fault is raised.
std::string ResultText(const EvalContext& eval, double v) { return eval.EqError != 0 ? "-" : GeneralNumberText(v); }

// The first value of x (1) or y (2) in the visible range, refined inside
// the samples the search found it between; empty when none.
std::optional<double> SolveFor(const SearchInputs& s, int slot, int variable) {
  const VisibleRange r = EquationVisibleRange(s.view, ViewCenterOf(s.axis));
  const EqSlot& equation = s.equations.boxes[slot].equation;
  // Set before the search because the root finder and the refinement work on this same context.
  s.eval.RhsStart = FindRhsStart(equation);
  std::vector<RootBracket> roots;
  const RootSearchScale scale{VisibleSpan(s.view, variable), s.view.ZoomScale};
  if (variable == 1)
    FindRootBrackets(s.equations, s.eval, roots, slot, 1, r.xMin, r.xMax, scale);
  else
    FindRootBrackets(s.equations, s.eval, roots, slot, 2, r.yMin, r.yMax, scale);
  if (roots.empty()) return std::nullopt;
  return RefineRoot(equation, s.eval, variable, roots.front());
}

void NotEnough(Faults& faults) { faults.push_back({"Not enough values entered!", "Curvella", PromptIcon::Warning}); }

// Evaluates (a dependent value) or solves into the empty box; false on a fault.
bool Compute(const SearchInputs& s, int slot, Box target, std::array<std::string, 3>& boxes,
             std::initializer_list<Box> given, bool dependent) {
  if (!SetPoint(s.eval, boxes, given)) return false;
  if (dependent) {
    const double v =
        target == BoxZ ? EvalExplicit3D(s.equations, s.eval, slot) : EvalExplicit2D(s.equations, s.eval, slot);
    boxes[target] = ResultText(s.eval, v);
    return true;
  }
  const auto root = SolveFor(s, slot, target == BoxX ? 1 : 2);
  // No root in the visible range leaves the target box as it was, and FindValue reports it with
  // the same fault as an unreadable number.
  if (!root) return false;
  boxes[target] = ResultText(s.eval, *root);
  return true;
}

}  // namespace

bool FindValue(const SearchInputs& s, bool mode3d, std::array<std::string, 3>& boxes, Faults& faults) {
  const int slot = FirstSelectedEq(s.equations);
  if (slot < 0) return false;
  const bool hasX = !boxes[BoxX].empty(), hasY = !boxes[BoxY].empty(), hasZ = !boxes[BoxZ].empty();
  bool ok;
  if (mode3d) {
    // The order of the tests decides when more boxes are filled than needed. With X, Y and Z all
    // given, the first rule wins and Z is overwritten with the value at X and Y.
    if (hasX && hasY)
      ok = Compute(s, slot, BoxZ, boxes, {BoxX, BoxY}, true);
    else if (hasY && hasZ)
      ok = Compute(s, slot, BoxX, boxes, {BoxY, BoxZ}, false);
    else if (hasX && hasZ)
      ok = Compute(s, slot, BoxY, boxes, {BoxX, BoxZ}, false);
    else
      return NotEnough(faults), false;
  } else {
    // X takes precedence here as well, so with both boxes filled Y is computed anew. Z is not
    // looked at in 2D.
    if (hasX)
      ok = Compute(s, slot, BoxY, boxes, {BoxX}, true);
    else if (hasY)
      ok = Compute(s, slot, BoxX, boxes, {BoxY}, false);
    else
      return NotEnough(faults), false;
  }
  if (!ok) faults.push_back(InvalidEntry("Invalid variable values!"));
  return ok;
}

bool FindMakeCenter(const ViewState& view, AxisSettings& axis, bool mode3d, const std::array<std::string, 3>& boxes,
                    Faults& faults) {
  const auto x = ReadStrict(boxes[BoxX]), y = ReadStrict(boxes[BoxY]);
  // In 2D a stand-by zero lets the shared check below pass without reading the Z box; it is not
  // stored.
  const auto z = mode3d ? ReadStrict(boxes[BoxZ]) : std::optional<double>(0.0);
  const auto rx = x ? RoundToView(view, *x) : std::nullopt;
  const auto ry = y ? RoundToView(view, *y) : std::nullopt;
  // Everything is checked before the first write, so a bad box cannot leave a half-changed centre.
  // X and Y also fail when they cannot be rounded to the view.
  if (!rx || !ry || !z) {
    faults.push_back(InvalidEntry("Invalid Center Coordinate!"));
    return false;
  }
  axis.centerX = GeneralNumberText(*rx);
  axis.centerY = GeneralNumberText(*ry);
  if (mode3d) axis.centerZ = GeneralNumberText(*z);
  return true;
}

}  // namespace curvella
