#pragma once
// Rectangles laid over a drawing area (rubber bands, zoom animation
// shapes), in pixels of that area.

namespace curvella {

struct ShapeRect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = false;
  bool operator==(const ShapeRect&) const = default;
};

// A rectangle of the given size centred on (cx, cy).
ShapeRect CentredRect(double cx, double cy, double width, double height, bool visible = true);

// The rubber band of a drag from (downX, downY) to the pointer. A pointer
// left of (above) the start gives 0.05 pixel more, so the band never
// collapses onto the start; it shows only while the drag exceeds 0.1 pixel
// both ways.
ShapeRect RubberBand(double downX, double downY, double x, double y);

}  // namespace curvella
