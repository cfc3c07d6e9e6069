/*
 * Sets the pen and the gradient of one slot from its style. A solid style only sets the pen for
 * its dimension. Otherwise the base is Color1 and the slope carries each channel to Color2 over a
 * span, which is the visible range or the range of values the graph takes.
 */
#include "plot/prepare_colors.h"

#include <cmath>

#include "base/numbers.h"
#include "plot/value_range.h"

namespace curvella {

namespace {

bool IsSurfaceType(std::int32_t type) { return type == EqExplicit3D || type == EqImplicit3D; }

double FlatGradientSpan(const PlotSlice& p, int slot, const DrawAtt& style, const VisibleRange& visible) {
  // GradOrigin is needed only for gradients along the value; the x gradient is measured from
  // visible.xMin.
  if (style.GradAxis == 0) return visible.xMax - visible.xMin;
  const GradientSpan r = CurveValueRange(p.equations, p.eval, p.view, slot, visible);
  p.pens.GradOrigin = r.origin;
  // A span of 0, as for a constant curve, falls back to the plot range.
  if (r.span != 0) return r.span;
  return p.view.PlotRange.YMax - p.view.PlotRange.YMin;
}

double SurfaceGradientSpan(const PlotSlice& p, int slot, const DrawAtt& style, const VisibleRange& visible) {
  if (style.GradAxis == 0) return visible.xMax - visible.xMin;
  if (style.GradAxis == 1) return visible.yMax - visible.yMin;
  const GradientSpan r = SurfaceValueRange(p.equations, p.eval, p.view, slot, visible);
  p.pens.GradOrigin = r.origin;
  if (r.span != 0) return r.span;
  return visible.zMax - visible.zMin;
}

// A span that still is 0 (a degenerate view) keeps the whole graph in the
// first colour instead of dividing by zero.
float ChannelSlope(double from, double to, double span) {
  if (span == 0) return 0;
  // From 0 to 200 over a span of 10 this is 20 per unit; a slope that is not finite becomes 0.
  const double slope = ToSingle((to - from) / span);
  return std::isfinite(slope) ? static_cast<float>(slope) : 0.0f;
}

}  // namespace

void PrepareColors(const PlotSlice& p, int slot, const VisibleRange& visible) {
  const DrawAtt& style = p.drawAtt.CurrentDrawAtt;
  PenColours& pens = p.pens;
  const bool surface = IsSurfaceType(p.equations.boxes[slot].equation.EqType);
  if (style.ColorMode == ColorModeSolid) {
    (surface ? pens.PenColor3D : pens.PenColor2D) = style.Color1;
    return;
  }

  pens.GradBase = {static_cast<float>(RedOf(style.Color1)), static_cast<float>(GreenOf(style.Color1)),
                   static_cast<float>(BlueOf(style.Color1))};
  const std::array<int, 3> end{RedOf(style.Color2), GreenOf(style.Color2), BlueOf(style.Color2)};
  const double span =
      surface ? SurfaceGradientSpan(p, slot, style, visible) : FlatGradientSpan(p, slot, style, visible);
  for (int k = 0; k < 3; ++k) pens.GradSlope[k] = ChannelSlope(pens.GradBase[k], end[k], span);

  // GradientColour falls back on the current pen, so the pen needs a valid colour before the first
  // point.
  pens.PenColor2D = style.Color1;
  if (surface) pens.PenColor3D = style.Color1;
}

}  // namespace curvella
