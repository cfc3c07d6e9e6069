/*
 * Turns the typed axis settings into drawing values, finds where the axes cross, and passes pen,
 * line and text calls on to the surface. The crossing point follows the world origin while that
 * lies within the half axes and stops at the sheet edge beyond them.
 */
#include "view/axis_frame.h"

#include <cmath>

#include "base/numbers.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {

namespace {

std::optional<int> PenWidthOf(const std::string& size) {
  const auto n = ReadStrict(size);
  if (!n) return std::nullopt;
  const auto width = ToInt16(*n);
  if (!width || *width < 1) return std::nullopt;
  return *width;
}

double Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

FrameStyle FrameStyleOf(const AxisSettings& a) {
  FrameStyle s;
  s.axisColour = a.colour[0];
  s.numberColour = a.colour[1];
  s.gridColour = a.colour[2];
  s.sheetColour = a.colour[3];
  s.axisWidth = PenWidthOf(a.sizeText[0]);
  s.gridWidth = PenWidthOf(a.sizeText[1]);
  // The size is a percentage of a centimetre at 38 pixels: "5" gives 5 / 100 * 38 = 1.9 pixels on
  // each side of the axis.
  s.tick = ReadLenient(a.sizeText[2]) / 100 * 38;
  return s;
}

CrossingPoint FindCrossingPoint(const ViewState& v, const AxisSettings& a, bool mode3d) {
  const WorldPoint3 center = ViewCenterOf(a);
  CrossingPoint c;
  if (mode3d || a.keepAxisCenter) {
    c.baseX = center.x;
    c.baseY = center.y;
    return c;
  }
  const PixelPos origin = WorldToPixel2D(v, center, 0, 0);
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y)) return c;
  c.dx = v.CenterPixelX - origin.x;
  c.dy = v.CenterPixelY - origin.y;
  // With HalfAxisX 100 and the origin 150 pixels left of the centre, dx is cut from 150 to 100. At
  // 20 pixels per division, unit 1 and zoom 1, half is 5, so numbers count from center.x - 5, the
  // left edge.
  if (std::fabs(c.dx) > v.HalfAxisX) {
    c.dx = v.HalfAxisX * Sign(c.dx);
    const double half = (v.HalfAxisX / v.DivPixelsX) * v.UnitX * v.ZoomScale;
    c.baseX = c.dx > 0 ? center.x - half : center.x + half;
  }
  // Pixel y grows downwards, so a positive dy means an origin above the centre and the signs are
  // opposite to those for x.
  if (std::fabs(c.dy) > v.HalfAxisY) {
    c.dy = v.HalfAxisY * Sign(c.dy);
    const double half = (v.HalfAxisY / v.DivPixelsY) * v.UnitY * v.ZoomScale;
    c.baseY = c.dy < 0 ? center.y - half : center.y + half;
  }
  return c;
}

void AxisFrame::SetPen(const std::optional<int>& width) const {
  if (width) surface.SetPenWidth(*width);
}

void AxisFrame::Line(double x1, double y1, double x2, double y2, Colour colour) const {
  surface.Line(ToSingle(x1), ToSingle(y1), ToSingle(x2), ToSingle(y2), colour);
}

void AxisFrame::Text(double x, double y, const std::string& text, Colour colour) const {
  surface.Text(ToSingle(x), ToSingle(y), text, colour);
}

bool UsableStep(double pixels) {
  constexpr double SmallestStep = 0.01;
  return std::isfinite(pixels) && pixels >= SmallestStep;
}

}  // namespace curvella
