#include "tools/slope_tool.h"

#include <cmath>

#include "base/no_point.h"
#include "base/numbers.h"
#include "language/evaluator.h"
#include "plot/draw_context.h"
#include "plot/drawing_primitives.h"
#include "plot/step_loop.h"
#include "tools/tool_view.h"
#include "app/workspace.h"

namespace curvella {

double DecimalStep(double v) { return std::pow(10.0, RoundHalfEven(std::log10(v))); }

namespace {

void DrawTangent(Workspace& ws, Surface& area, double h, double m, double b) {
  const DrawContext dc = MakeDrawContext(area, ws.view, ToolCentre(ws.axis));
  double prevX = NoPoint, prevY = 0;
  StepLoop(dc.visible.xMin, dc.visible.xMax, ws.view.ZoomScale * h, [&](double x) {
    ws.pens.PenColor2D = 0;
    PlotPoint2D(InputsOf(ws.plotSlice()), ws.pens, dc, x, m * x + b, prevX, prevY, true);
    return true;
  });
}

}  // namespace

std::optional<std::string> SlopeAt(Workspace& ws, Surface& area, double pointerPixelX) {
  const int slot = FirstSelectedEq(ws.equations);
  const auto step = ToolSamplingStep(ws.view, ws.axis, ws.drawAtt.CurrentDrawAtt);
  if (slot < 0 || !step) return std::nullopt;
  const double h = *step;
  const VisibleRange visible = ToolVisibleRange(ws.view, ws.axis);
  const double x0 = ToolToWorld(ws.view, ws.axis, pointerPixelX, 0).x;
  const double x1 = x0 - h / 2;
  if (!(x1 >= visible.xMin && x1 <= visible.xMax)) return std::nullopt;

  ws.eval.VarX = x1;
  const double y1 = ToSingle(EvalExplicit2D(ws.equations, ws.eval, slot));
  const bool firstFailed = ws.eval.EqError != 0;
  ws.eval.VarX = x0 + h / 2;
  const double y2 = EvalExplicit2D(ws.equations, ws.eval, slot);
  // A difference over a failed sample is no slope at all.
  if (firstFailed || ws.eval.EqError != 0) return std::nullopt;

  const double m = (y2 - y1) / h;
  const double b = (y1 + y2) / 2 - m * x0;
  const double p = DecimalStep(1 / (h * ws.view.ZoomScale));
  const auto scaled = ToInt16(m * p);
  if (!scaled) return std::nullopt;
  DrawTangent(ws, area, h, m, b);
  return "Slope = " + GeneralNumberText(*scaled / p);
}

}  // namespace curvella
