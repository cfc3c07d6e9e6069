/*
 * Turns world points into dots and line segments of a 2D graph, and pixel corners into one cell of
 * a 3D mesh. A 2D point is coloured as given, then transformed, clipped and mapped to pixels. The
 * previous point belongs to the caller and links one call to the next.
 */
#include "plot/drawing_primitives.h"

#include <cmath>
#include <vector>

#include "base/no_point.h"
#include "base/numbers.h"
#include "plot/gradient_colour.h"

namespace curvella {

namespace {

struct Point2 {
  double x, y;
};

// Takes the upper left 2x2 part of a 3x3 matrix stored row by row, hence the indices 0, 1, 3 and
// 4.
Point2 Transform2D(const TransformState& t, double x, double y) {
  if (t.Transform2DOn == 0) return {x, y};
  return {t.M[0] * x + t.M[1] * y, t.M[3] * x + t.M[4] * y};
}

// Written so that a point that is not a number counts as outside.
bool InsideClip(const ClipBoxBounds& c, Point2 p) {
  return p.x >= c.xMin && p.x <= c.xMax && p.y >= c.yMin && p.y <= c.yMax;
}

bool Drawable(PixelPos p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void PlotPoint2D(const PlotInputs& in, PenColours& pens, const DrawContext& dc, double x, double y, double& prevX,
                 double& prevY, bool draw) {
  const DrawAtt& style = in.drawAtt.CurrentDrawAtt;
  PointColour2D(style, pens, dc.visible, x, y);

  const Point2 p = Transform2D(in.transform, x, y);
  if (!InsideClip(dc.clip, p)) {
    // Breaks the curve: the next point inside the clip box starts again with a dot.
    prevX = NoPoint;
    return;
  }

  if (draw) {
    const PixelPos to = WorldToPixel2D(in.view, dc.centre, p.x, p.y);
    const Colour pen = pens.PenColor2D;
    if (prevX != NoPoint && style.DrawMode == DrawLines) {
      // The previous point is stored untransformed, so it goes through the matrix again here.
      const Point2 q = Transform2D(in.transform, prevX, prevY);
      const PixelPos from = WorldToPixel2D(in.view, dc.centre, q.x, q.y);
      if (Drawable(from) && Drawable(to)) dc.target.Line(from.x, from.y, to.x, to.y, pen);
    } else if (Drawable(to)) {
      dc.target.Dot(to.x, to.y, pen);
    }
  }
  prevX = x;
  prevY = y;
}

void DrawQuad(Surface& target, const std::array<PixelPos, 4>& corners, int mode, Colour colour) {
  std::vector<PixelPoint> pixels;
  pixels.reserve(corners.size());
  for (const PixelPos& c : corners) {
    const auto px = ToInt32(c.x), py = ToInt32(c.y);
    if (!px || !py) return;  // a corner off any surface: the cell is skipped
    pixels.push_back({*px, *py});
  }
  const Colour outline = mode == DrawPolyLine ? Colour{0x000000} : colour;
  target.Polygon(pixels, mode != DrawLines, colour, outline);
}

}  // namespace curvella
