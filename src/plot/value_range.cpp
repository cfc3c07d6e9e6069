#include "plot/value_range.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "language/evaluator.h"
#include "language/find_roots.h"

namespace curvella {

namespace {

// hi starts at the bottom of the view and lo at its top, so a graph that
// stays outside collapses to one edge and yields a span of 0. With no usable
// sample hi stays below lo: that too is a span of 0, from the bottom.
struct Extent {
  double hi, lo;

  void Add(double v) {
    hi = std::max(hi, v);
    lo = std::min(lo, v);
  }

  GradientSpan Within(double bottom, double top) const {
    const double h = std::min(hi, top);
    const double l = std::max(lo, bottom);
    if (!(h >= l)) return {bottom, 0};
    return {l, h - l};
  }
};

// x from lo to hi in steps of step, accumulating as the plotters do. A step
// that cannot advance gives no samples rather than an endless loop.
template <typename Visit>
void ForEachSample(double lo, double hi, double step, Visit visit) {
  if (!(step > 0) || !std::isfinite(lo) || !std::isfinite(hi)) return;
  for (double t = lo; t <= hi; t += step) {
    visit(t);
    if (t + step == t) return;
  }
}

}  // namespace

GradientSpan CurveValueRange(const EquationTable& table, EvalContext& ctx, const ViewState& view, int slot,
                             const VisibleRange& visible) {
  Extent e{visible.yMin, visible.yMax};
  ForEachSample(visible.xMin, visible.xMax, view.ZoomScale, [&](double x) {
    ctx.VarX = x;
    const double y = EvalExplicit2D(table, ctx, slot);
    if (ctx.EqError == 0) e.Add(y);
  });
  ctx.EqError = 0;
  return e.Within(visible.yMin, visible.yMax);
}

GradientSpan SurfaceValueRange(const EquationTable& table, EvalContext& ctx, const ViewState& view, int slot,
                               const VisibleRange& visible) {
  Extent e{visible.zMin, visible.zMax};
  const bool implicit = table.boxes[slot].equation.EqType == EqImplicit3D;
  std::vector<double> roots;
  const double step = view.ZoomScale;
  const RootSearchScale scale{VisibleSpan(view, 3), view.ZoomScale};
  ForEachSample(visible.xMin, visible.xMax, step, [&](double x) {
    ForEachSample(visible.yMin, visible.yMax, step, [&](double y) {
      ctx.VarX = x;
      ctx.VarY = y;
      if (implicit) {
        roots.clear();
        FindRoots(table, ctx, roots, slot, 3, visible.zMin, visible.zMax, scale);
        for (double z : roots) e.Add(z);
      } else {
        const double z = EvalExplicit3D(table, ctx, slot);
        if (ctx.EqError == 0) e.Add(z);
      }
    });
  });
  ctx.EqError = 0;
  return e.Within(visible.zMin, visible.zMax);
}

}  // namespace curvella
