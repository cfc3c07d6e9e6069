#include "print/page_drawing.h"

#include <memory>

#include "base/colour.h"
#include "base/surface.h"
#include "plot/draw_driver.h"
#include "plot/draw_hooks.h"
#include "view/init_axis_param.h"

namespace curvella {

void DrawPrintPage(ViewSlice view, PlotSlice plot, Surface& page, double factor, int penWidth, DrawPassState& pass,
                   DrawHooks& hooks, Faults& faults) {
  ViewState v = view.view;
  AxisSettings axis = view.axis;
  AxisAttList axisAtt = view.axisAtt;
  RangeSettings range = view.range;
  ZoomState zoom = view.zoom;
  DrawAttTables drawAtt = plot.drawAtt;
  PenColours pens = plot.pens;
  EvalContext eval;
  page.Clear(MakeColour(255, 255, 255));
  float height = static_cast<float>(page.Height() * factor);
  float width = static_cast<float>(page.Width() * factor);
  v.CenterPixelX = width / 2.0;
  v.CenterPixelY = height / 2.0;
  InitAxisParam({v, axis, axisAtt, range, zoom}, page, v.View3D, height, width);
  page.SetPenWidth(penWidth);
  pass = {};
  pass.DrawTarget = &page;
  // The pass compiles the boxes and writes the named gradients' colours into
  // their styles, so it runs on a copy of the table.
  auto equations = std::make_unique<EquationTable>(plot.equations);
  const PlotSlice onPage{*equations, eval, v, axis, plot.modes, plot.transform, drawAtt, pens, pass};
  DrawAll(onPage, {}, hooks, false, v.View3D, faults);
}

}  // namespace curvella
