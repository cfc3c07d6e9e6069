/*
 * Builds the overlay shapes out of straight lines on the surface's overlay layer.
 * PaintOverlayShapes selects the shapes by area and view, and puts the surface's layer and pen
 * width back afterwards. RepaintOverlayShapes clears the overlay first, for callers that have not
 * done so themselves.
 */
#include "tools/overlay_shapes.h"

#include <cmath>

#include "base/surface.h"
#include "view/mapping.h"

namespace curvella {

namespace {

constexpr int CircleSegments = 36;

void Circle(Surface& area, const ShapeRect& box, Colour colour) {
  const double cx = box.Left + box.Width / 2, cy = box.Top + box.Height / 2;
  const double rx = box.Width / 2, ry = box.Height / 2;
  // Starts at angle 0, the rightmost point. The last step reaches a full turn, which closes the
  // outline. A box with Left 10 and Width 8 has its centre at 14 and starts at 18.
  double px = cx + rx, py = cy;
  for (int i = 1; i <= CircleSegments; ++i) {
    const double a = 2 * StoredPi * i / CircleSegments;
    const double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
    area.Line(px, py, x, y, colour);
    px = x, py = y;
  }
}

void PaintLine(Surface& area, const LineShape& l) {
  if (l.Visible) area.Line(l.X1, l.Y1, l.X2, l.Y2, ShapeBlack);
}

// Leaves the pen width changed; PaintOverlayShapes restores it.
void PaintAnimation(const ZoomAnimation& a, Surface& area) {
  if (a.Outer.Visible) {
    area.SetPenWidth(1);
    OutlineRect(area, a.Outer, ShapeBlack);
  }
  if (a.Inner.Visible) {
    area.SetPenWidth(2);
    OutlineRect(area, a.Inner, a.InnerRed ? ShapeRed : ShapeBlack);
  }
}

}  // namespace

void OutlineRect(Surface& area, const ShapeRect& r, Colour colour) {
  const double right = r.Left + r.Width, bottom = r.Top + r.Height;
  area.Line(r.Left, r.Top, right, r.Top, colour);
  area.Line(right, r.Top, right, bottom, colour);
  area.Line(right, bottom, r.Left, bottom, colour);
  area.Line(r.Left, bottom, r.Left, r.Top, colour);
}

void PaintOverlayShapes(const ZoomState& zoom, const PointerReadout& readout, bool view3D, Surface& area, bool area3D) {
  const Layer layer = area.CurrentLayer();
  const int pen = area.PenWidth();
  area.SetLayer(Layer::Overlay);
  area.SetPenWidth(1);
  const ShapeRect& band = area3D ? zoom.ZoomBox3D : zoom.ZoomBox;
  if (band.Visible) OutlineRect(area, band, ShapeBlack);
  if (!area3D) {
    // Painted before the trace marker, so the marker lies on top. PaintPointMarks puts the pen
    // back to 1, which the circle and lines rely on.
    PaintPointMarks(readout.points, area);
    const TraceMarker& m = readout.marker;
    if (m.Shape8.Visible) Circle(area, m.Shape8, ShapeBlack);
    PaintLine(area, m.Line5);
    PaintLine(area, m.Line8);
  }
  // The animation belongs to one area only: with view3D true, painting the 2D area skips it.
  if (view3D == area3D) PaintAnimation(zoom.animation, area);
  area.SetPenWidth(pen);
  area.SetLayer(layer);
}

void RepaintOverlayShapes(const ZoomState& zoom, const PointerReadout& readout, bool view3D, Surface& area,
                          bool area3D) {
  area.ClearOverlay();
  PaintOverlayShapes(zoom, readout, view3D, area, area3D);
}

}  // namespace curvella
