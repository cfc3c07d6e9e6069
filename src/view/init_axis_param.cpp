#include "view/init_axis_param.h"

#include "base/surface.h"
#include "view/axis_frame.h"
#include "app/workspace.h"

namespace curvella {

namespace {

// Everything after the derivation, in drawing order. Returns early when a
// division cannot be stepped through.
void DrawFrame(const AxisFrame& f, bool mode3d) {
  const AxisSettings& a = f.axis;
  const ViewState& v = f.view;
  const bool simple = mode3d && !v.RealWorldAxis;
  if (!mode3d && a.ShowXYLabels) DrawAxisLabels(f);
  if (!mode3d && a.ShowArrows) DrawArrows(f);
  if (mode3d && a.Check1) (simple ? DrawSimpleGrid : DrawRealWorldGrid)(f);
  if (!mode3d || simple) {
    if (a.Check2) DrawAxisLines(f);
    const auto counts = mode3d ? DrawGridAndTicks(f, v.DivPixelsY, v.DivPixelsZ, true)
                               : DrawGridAndTicks(f, v.DivPixelsX, v.DivPixelsY, false);
    if (!counts) return;
    if (!mode3d && a.ShowTick) DrawTickNumbers(f, *counts);
  }
  if (simple) {
    DrawSimpleXAxis(f);
  } else if (mode3d) {
    if (a.Check2) DrawRealWorldAxes(f);
    if (a.ShowTicks) DrawRealWorldTicks(f);
  }
}

}  // namespace

RulerLayout InitAxisParam(Workspace& ws, Surface& surface, bool mode3d, float& height, float& width) {
  ViewState& v = ws.view;
  const AxisSettings& a = ws.axis;
  if (!mode3d) ws.tools.PolygonVertexCount = 0;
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
  const double entryX = v.CenterPixelX, entryY = v.CenterPixelY;

  surface.SetFont(a.AxisFont);
  const SheetMetrics sheet{width, height, surface.MeasureText("y").height};
  DeriveAxisValues(ws, sheet, mode3d, true, StepFailure::Skip);

  const CrossingPoint cross = FindCrossingPoint(v, a, mode3d);
  v.CenterPixelX -= cross.dx;
  v.CenterPixelY -= cross.dy;
  UpdateFullRange(ws);

  const AxisFrame frame{surface, v, a, style, cross, v.CenterPixelX, v.CenterPixelY, v.HalfAxisX, v.HalfAxisY};
  DrawFrame(frame, mode3d);

  surface.SetPenWidth(entryPen);
  v.CenterPixelX = entryX;
  v.CenterPixelY = entryY;
  return RulersFor(v, mode3d);
}

}  // namespace curvella
