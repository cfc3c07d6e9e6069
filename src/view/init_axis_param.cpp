/*
 * Clears a surface, derives the view values for its size, finds where the axes cross and draws the
 * frame there, then returns the rulers. The centre pixel and pen width are changed only for the
 * drawing and put back before the return. The 2D frame and the simple 3D frame share one path for
 * axis lines and grid, while the real world frame has its own.
 */
#include "view/init_axis_param.h"

#include "base/surface.h"
#include "view/axis_frame.h"
#include "view/view_slice.h"

namespace curvella {

namespace {

// Everything after the derivation, in drawing order. Returns early when a
// division cannot be stepped through.
void DrawFrame(const AxisFrame& f, bool mode3d) {
  const AxisSettings& a = f.axis;
  const ViewState& v = f.view;
  const bool simple = mode3d && !v.RealWorldAxis;
  if (!mode3d && a.showXYLabels) DrawAxisLabels(f);
  if (!mode3d && a.showArrows) DrawArrows(f);
  if (mode3d && a.showGrid) (simple ? DrawSimpleGrid : DrawRealWorldGrid)(f);
  if (!mode3d || simple) {
    if (a.showAxis) DrawAxisLines(f);
    // The simple 3D frame lies flat in the Y-Z plane, so Y and Z take the roles X and Y have in
    // 2D; its slanted X axis is drawn separately below.
    const auto counts = mode3d ? DrawGridAndTicks(f, v.DivPixelsY, v.DivPixelsZ, true)
                               : DrawGridAndTicks(f, v.DivPixelsX, v.DivPixelsY, false);
    // Without counts the rest is skipped, which in the simple frame includes the X axis.
    if (!counts) return;
    if (!mode3d && a.showTickNumbers) DrawTickNumbers(f, *counts);
  }
  if (simple) {
    DrawSimpleXAxis(f);
  } else if (mode3d) {
    if (a.showAxis) DrawRealWorldAxes(f);
    if (a.showTicks) DrawRealWorldTicks(f);
  }
}

}  // namespace

RulerLayout InitAxisParam(ViewSlice s, Surface& surface, bool mode3d, float& height, float& width) {
  ViewState& v = s.view;
  const AxisSettings& a = s.axis;
  if (!mode3d) ++v.Frames2D;
  if (height <= 0 || width <= 0) {
    width = static_cast<float>(surface.Width());
    height = static_cast<float>(surface.Height());
    v.CenterPixelX = width / 2.0;
    v.CenterPixelY = height / 2.0;
  }
  const FrameStyle style = FrameStyleOf(a);
  surface.Clear(style.sheetColour);
  const int entryPen = surface.PenWidth();
  surface.SetPenWidth(1);
  // Taken after the size block, so a centre just moved to the middle is the one restored.
  const double entryX = v.CenterPixelX, entryY = v.CenterPixelY;

  // The font must be set before "y" is measured for the sheet metrics.
  surface.SetFont(a.font);
  const SheetMetrics sheet{width, height, surface.MeasureText("y").height};
  DeriveAxisValues(v, a, sheet, mode3d, true, StepFailure::Skip);

  const CrossingPoint cross = FindCrossingPoint(v, a, mode3d);
  v.CenterPixelX -= cross.dx;
  v.CenterPixelY -= cross.dy;
  UpdateFullRange(v, s.range);

  const AxisFrame frame{surface, v, a, style, cross, v.CenterPixelX, v.CenterPixelY, v.HalfAxisX, v.HalfAxisY};
  DrawFrame(frame, mode3d);

  surface.SetPenWidth(entryPen);
  v.CenterPixelX = entryX;
  v.CenterPixelY = entryY;
  return RulersFor(v, mode3d);
}

}  // namespace curvella
