/*
 * Estimates the slope of the first selected graph from two samples half a step either side of the
 * pointer, then plots the tangent through their midpoint. SlopeAt makes every check before
 * DrawTangent runs, so a refused slope leaves the area untouched. It changes VarX in the shared
 * evaluation context.
 */
#include "tools/slope_tool.h"

#include <cmath>

#include "base/no_point.h"
#include "base/numbers.h"
#include "language/evaluator.h"
#include "plot/draw_context.h"
#include "plot/drawing_primitives.h"
#include "plot/plot_slice.h"
#include "plot/step_loop.h"
#include "view/view_center.h"

namespace curvella {

// The rounding is done on the exponent: 300 has log10 2.48 and gives 100, while 400 has 2.60 and
// gives 1000.
double DecimalStep(double v) { return std::pow(10.0, RoundHalfEven(std::log10(v))); }

namespace {

void DrawTangent(const PlotSlice& p, Surface& area, double h, double m, double b) {
  const DrawContext dc = MakeDrawContext(area, p.view, ViewCenterOf(p.axis));
  // NoPoint marks that the first plotted point has no predecessor to join.
  double prevX = NoPoint, prevY = 0;
  StepLoop(dc.visible.xMin, dc.visible.xMax, p.view.ZoomScale * h, [&](double x) {
    p.pens.PenColor2D = 0;
    PlotPoint2D(InputsOf(p), p.pens, dc, x, m * x + b, prevX, prevY, true);
    return true;
  });
}

}  // namespace

std::optional<std::string> SlopeAt(const PlotSlice& p, Surface& area, double pointerPixelX) {
  const int slot = FirstSelectedEq(p.equations);
  // The sampling step of the equation drawn last: none before any draw.
  const int quality = p.drawAtt.CurrentDrawAtt.Quality;
  if (slot < 0 || quality == 0) return std::nullopt;
  const WorldPoint3 centre = ViewCenterOf(p.axis);
  const VisibleRange visible = EquationVisibleRange(p.view, centre);
  const double h = (visible.xMax - visible.xMin) / quality;
  const double x0 = PixelToWorld2D(p.view, centre, pointerPixelX, 0).x;
  const double x1 = x0 - h / 2;
  // Written as a negated range test so that NaN is refused too.
  if (!(x1 >= visible.xMin && x1 <= visible.xMax)) return std::nullopt;

  p.eval.VarX = x1;
  const double y1 = ToSingle(EvalExplicit2D(p.equations, p.eval, slot));
  // Kept now because the second evaluation may overwrite EqError.
  const bool firstFailed = p.eval.EqError != 0;
  p.eval.VarX = x0 + h / 2;
  const double y2 = EvalExplicit2D(p.equations, p.eval, slot);
  // A difference over a failed sample is no slope at all.
  if (firstFailed || p.eval.EqError != 0) return std::nullopt;

  const double m = (y2 - y1) / h;
  // Makes the line pass through the samples' mean at x0. For y = x * x, x0 = 1 and h = 0.1, m is 2
  // and b is 1.0025 - 2 = -0.9975.
  const double b = (y1 + y2) / 2 - m * x0;
  const double digits = DecimalStep(1 / (h * p.view.ZoomScale));
  // The text's precision follows the sampling step: with digits = 100, a slope of 1.2345 scales to
  // 123 and shows as 1.23. A scaled slope beyond 16 bits shows nothing.
  const auto scaled = ToInt16(m * digits);
  if (!scaled) return std::nullopt;
  DrawTangent(p, area, h, m, b);
  return "Slope = " + GeneralNumberText(*scaled / digits);
}

}  // namespace curvella
