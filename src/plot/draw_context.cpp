/*
 * Works out the visible world range and the wider clip box, then bundles both with the target and
 * centre.
 */
#include "plot/draw_context.h"

namespace curvella {

ClipBoxBounds ClipBox(const VisibleRange& v) {
  // A range of 0 to 200 gets a margin of 2 and clips at -2 and 202.
  const double marginX = (v.xMax - v.xMin) * 0.01;
  const double marginY = (v.yMax - v.yMin) * 0.01;
  return {v.xMin - marginX, v.xMax + marginX, v.yMin - marginY, v.yMax + marginY};
}

VisibleRange EquationVisibleRange(const ViewState& view, const WorldPoint3& c) {
  const PlotRangeValues& r = view.PlotRange;
  const double zoom = view.ZoomScale;
  // With centre 5, range -10 to 10 and zoom 0.5, x runs from 0 to 10.
  return {c.x + zoom * r.XMin, c.x + zoom * r.XMax, c.y + zoom * r.YMin,
          c.y + zoom * r.YMax, c.z + zoom * r.ZMin, c.z + zoom * r.ZMax};
}

DrawContext MakeDrawContext(Surface& target, const ViewState& view, const WorldPoint3& centre) {
  const VisibleRange visible = EquationVisibleRange(view, centre);
  return {target, centre, visible, ClipBox(visible)};
}

}  // namespace curvella
