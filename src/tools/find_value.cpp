#include "tools/find_value.h"

#include <optional>
#include <vector>

#include "base/numbers.h"
#include "base/fault.h"
#include "language/evaluator.h"
#include "language/find_roots.h"
#include "tools/tool_view.h"
#include "view/view_number.h"
#include "app/workspace.h"

namespace curvella {

namespace {

enum Box { BoxX = 0, BoxY = 1, BoxZ = 2 };

// Reads the given boxes into the current point; false when one is not a number.
bool SetPoint(Workspace& ws, const std::array<std::string, 3>& boxes, std::initializer_list<Box> which) {
  double* vars[3] = {&ws.eval.VarX, &ws.eval.VarY, &ws.eval.VarZ};
  for (Box b : which) {
    const auto v = ReadStrict(boxes[b]);
    if (!v) return false;
    *vars[b] = *v;
  }
  return true;
}

std::string ResultText(const Workspace& ws, double v) { return ws.eval.EqError != 0 ? "-" : GeneralNumberText(v); }

// The first value of x (1) or y (2) in the visible range; empty when none.
std::optional<double> SolveFor(Workspace& ws, int slot, int variable) {
  const VisibleRange r = ToolVisibleRange(ws.view, ws.axis);
  ws.eval.RhsStart = FindRhsStart(ws.equations.EqSlots[slot]);
  std::vector<double> roots;
  const RootSearchScale scale{VisibleSpan(ws.view, variable), ws.view.ZoomScale};
  if (variable == 1)
    FindRoots(ws.equations, ws.eval, roots, slot, 1, r.xMin, r.xMax, scale);
  else
    FindRoots(ws.equations, ws.eval, roots, slot, 2, r.yMin, r.yMax, scale);
  if (roots.empty()) return std::nullopt;
  return roots.front();
}

void NotEnough(Workspace& ws) { ws.prompts.Message("Not enough values entered!", "Curvella", PromptIcon::Warning); }

// Evaluates (a dependent value) or solves into the empty box; false on a fault.
bool Compute(Workspace& ws, int slot, Box target, std::array<std::string, 3>& boxes, std::initializer_list<Box> given,
             bool dependent) {
  if (!SetPoint(ws, boxes, given)) return false;
  if (dependent) {
    const double v = target == BoxZ ? EvalExplicit3D(ws.equations, ws.eval, slot)
                                     : EvalExplicit2D(ws.equations, ws.eval, slot);
    boxes[target] = ResultText(ws, v);
    return true;
  }
  const auto root = SolveFor(ws, slot, target == BoxX ? 1 : 2);
  if (!root) return false;
  boxes[target] = ResultText(ws, *root);
  return true;
}

}  // namespace

bool FindValue(Workspace& ws, bool mode3d, std::array<std::string, 3>& boxes) {
  const int slot = FirstSelectedEq(ws.equations);
  if (slot < 0) return false;
  const bool hasX = !boxes[BoxX].empty(), hasY = !boxes[BoxY].empty(), hasZ = !boxes[BoxZ].empty();
  bool ok;
  if (mode3d) {
    if (hasX && hasY)
      ok = Compute(ws, slot, BoxZ, boxes, {BoxX, BoxY}, true);
    else if (hasY && hasZ)
      ok = Compute(ws, slot, BoxX, boxes, {BoxY, BoxZ}, false);
    else if (hasX && hasZ)
      ok = Compute(ws, slot, BoxY, boxes, {BoxX, BoxZ}, false);
    else
      return NotEnough(ws), false;
  } else {
    if (hasX)
      ok = Compute(ws, slot, BoxY, boxes, {BoxX}, true);
    else if (hasY)
      ok = Compute(ws, slot, BoxX, boxes, {BoxY}, false);
    else
      return NotEnough(ws), false;
  }
  if (!ok) ShowInvalidEntry(ws.prompts, "Invalid variable values!");
  return ok;
}

bool FindMakeCenter(Workspace& ws, bool mode3d, const std::array<std::string, 3>& boxes) {
  const auto x = ReadStrict(boxes[BoxX]), y = ReadStrict(boxes[BoxY]);
  const auto z = mode3d ? ReadStrict(boxes[BoxZ]) : std::optional<double>(0.0);
  const auto rx = x ? RoundToView(ws.view, *x) : std::nullopt;
  const auto ry = y ? RoundToView(ws.view, *y) : std::nullopt;
  if (!rx || !ry || !z) {
    ShowInvalidEntry(ws.prompts, "Invalid Center Coordinate!");
    return false;
  }
  ws.axis.centerX = GeneralNumberText(*rx);
  ws.axis.centerY = GeneralNumberText(*ry);
  if (mode3d) ws.axis.centerZ = GeneralNumberText(*z);
  return true;
}

}  // namespace curvella
