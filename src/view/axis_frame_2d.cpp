/*
 * Draws the labels, arrows, axis lines, grid, straight ticks and tick numbers of a frame.
 * Positions start from the crossing point X0, Y0; adding cross.dx or cross.dy leads back to the
 * sheet centre, so the axes span the whole sheet wherever they cross. DrawGridAndTicks has to run
 * before DrawTickNumbers, which uses its counts and widest number to choose which ticks get a
 * number.
 */
#include "view/axis_frame.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "view/axis_derivation.h"
#include "view/mapping.h"
#include "view/view_number.h"

namespace curvella {

namespace {

// One end of an axis: the end point, the outward direction and the
// direction across the axis.
struct AxisEnd {
  double x, y, ux, uy, nx, ny;
};

// The shaft runs 15.2 pixels outwards and the two barbs start half way along it, 3.8 pixels to
// either side. For the right end at x, that is a tip at x + 15.2 and barbs from x + 7.6.
void DrawArrow(const AxisFrame& f, const AxisEnd& e) {
  const double tipX = e.x + ArrowAllowance * e.ux, tipY = e.y + ArrowAllowance * e.uy;
  const double baseX = e.x + ArrowAllowance / 2 * e.ux, baseY = e.y + ArrowAllowance / 2 * e.uy;
  const Colour c = f.style.axisColour;
  f.Line(e.x, e.y, tipX, tipY, c);
  f.Line(baseX + LabelAllowance * e.nx, baseY + LabelAllowance * e.ny, tipX, tipY, c);
  f.Line(baseX - LabelAllowance * e.nx, baseY - LabelAllowance * e.ny, tipX, tipY, c);
}

}  // namespace

// Text positions are worked out for the upper left corner, hence the subtracted height and half
// width. With arrows shown, both labels move out by the arrow length so that they clear the tips.
void DrawAxisLabels(const AxisFrame& f) {
  const double arrow = f.axis.showArrows ? ArrowAllowance : 0;
  const TextSize y = f.surface.MeasureText("y");
  f.Text(f.X0 - y.width / 2, f.Y0 - f.HY + f.cross.dy - y.height - LabelAllowance - arrow, "y", f.style.numberColour);
  const TextSize x = f.surface.MeasureText("x");
  f.Text(f.X0 + f.HX + f.cross.dx + LabelAllowance + arrow, f.Y0 - x.height / 2, "x", f.style.numberColour);
}

void DrawArrows(const AxisFrame& f) {
  f.SetPen(f.style.axisWidth);
  const double right = f.X0 + f.HX + f.cross.dx, left = f.X0 - f.HX + f.cross.dx;
  const double bottom = f.Y0 + f.HY + f.cross.dy, top = f.Y0 - f.HY + f.cross.dy;
  DrawArrow(f, {right, f.Y0, 1, 0, 0, 1});
  DrawArrow(f, {left, f.Y0, -1, 0, 0, 1});
  DrawArrow(f, {f.X0, bottom, 0, 1, 1, 0});
  DrawArrow(f, {f.X0, top, 0, -1, 1, 0});
}

void DrawAxisLines(const AxisFrame& f) {
  f.SetPen(f.style.axisWidth);
  f.Line(f.X0 - f.HX + f.cross.dx, f.Y0, f.X0 + f.HX + f.cross.dx, f.Y0, f.style.axisColour);
  f.Line(f.X0, f.Y0 - f.HY + f.cross.dy, f.X0, f.Y0 + f.HY + f.cross.dy, f.style.axisColour);
}

// On the pi axis the value is divided by StoredPi before it is formatted. An empty text stays
// empty, so no lone pi sign appears.
std::string AxisNumberText(const ViewState& view, double value, bool piAxis) {
  if (!piAxis) return ViewNumberText(view, value);
  double multiple = value / StoredPi;
  const std::string text = ViewNumberText(view, multiple);
  return text.empty() ? text : text + "\u03C0";
}

std::optional<TickCounts> DrawGridAndTicks(const AxisFrame& f, double stepH, double stepV, bool mode3d) {
  const FrameStyle& s = f.style;
  const ViewState& v = f.view;
  // The 3D models draw their grids with functions of their own, so mode3d switches the straight
  // grid lines off here.
  const bool grid = !mode3d && f.axis.showGrid;
  const bool ticks = f.axis.showTicks;
  const double centerX = ReadLenient(f.axis.centerX);
  TickCounts counts;

  if (!UsableStep(stepH)) return std::nullopt;
  for (const int side : {1, -1}) {
    int& count = side > 0 ? counts.right : counts.left;
    // The shift lengthens one side and shortens the other. With HX 100, cross.dx 30 and stepH 20
    // the limits are 130.03 and 70.03, which gives 6 ticks to the right and 3 to the left.
    // Positions are k * stepH rather than a running sum, so rounding errors do not add up.
    const double limit = f.HX + side * f.cross.dx + EdgeTolerance;
    for (int k = 1; k * stepH <= limit; ++k) {
      const double x = f.X0 + side * (k * stepH);
      ++count;
      if (grid) {
        f.SetPen(s.gridWidth);
        f.Line(x, f.Y0 + f.HY + f.cross.dy, x, f.Y0 - f.HY + f.cross.dy, s.gridColour);
      }
      if (ticks) {
        f.SetPen(s.axisWidth);
        f.Line(x, f.Y0 + s.tick, x, f.Y0 - s.tick - EdgeTolerance, s.axisColour);
      }
      // In 3D the ticks are counted but no number is measured, so widestNumber stays 0.
      if (mode3d) continue;
      const double step = count * v.UnitX * v.ZoomScale;
      const double value = side > 0 ? step : centerX - step;
      const std::string text = AxisNumberText(v, value, f.axis.piXAxis);
      counts.widestNumber = std::max(counts.widestNumber, f.surface.MeasureText(text).width);
    }
  }

  // The horizontal axis has already been drawn at this point; an unusable stepV still makes the
  // whole result empty.
  if (!UsableStep(stepV)) return std::nullopt;
  for (const int side : {1, -1}) {
    // Side 1 is downwards, since pixel y grows that way.
    int& count = side > 0 ? counts.down : counts.up;
    const double limit = f.HY + side * f.cross.dy + EdgeTolerance;
    for (int k = 1; k * stepV <= limit; ++k) {
      const double y = f.Y0 + side * (k * stepV);
      ++count;
      if (grid) {
        f.SetPen(s.gridWidth);
        f.Line(f.X0 + f.HX + f.cross.dx, y, f.X0 - f.HX + f.cross.dx, y, s.gridColour);
      }
      if (ticks) {
        f.SetPen(s.axisWidth);
        f.Line(f.X0 + s.tick, y, f.X0 - s.tick - EdgeTolerance, y, s.axisColour);
      }
    }
  }
  return counts;
}

void DrawTickNumbers(const AxisFrame& f, const TickCounts& c) {
  const ViewState& v = f.view;
  const Colour colour = f.style.numberColour;
  const bool pi = f.axis.piXAxis;
  const TextSize zero = f.surface.MeasureText("0");
  // A number needs the widest text plus half a digit. With 30 and a digit of 8 the slot is 34: at
  // 20 pixels per division floor(1.7) + 1 = 2 numbers every second tick, at 50 pixels every tick
  // gets one.
  const double slot = c.widestNumber + zero.width / 2;
  const double xStep = std::floor(slot / v.DivPixelsX) + 1;
  const double yStep = std::floor(slot / v.DivPixelsY) + 1;

  // Left edge of the first number right of the crossing point; the lowest
  // y number stays out of its way.
  std::optional<double> firstSlotLeft;
  const double numberY = f.Y0 + f.style.tick + LabelAllowance;
  // Runs to the longer side so that both sides number the same multiples, while each side stops at
  // its own count. From base 0 with unit 1 and zoom 2, k = 3 writes 6 on the right and -6 on the
  // left.
  for (double k = xStep; k <= std::max(c.right, c.left); k += xStep) {
    const std::string right = AxisNumberText(v, f.cross.baseX + v.ZoomScale * v.UnitX * k, pi);
    const double rightX = f.X0 + v.DivPixelsX * k - f.surface.MeasureText(right).width / 2;
    // Taken from the first multiple even if the right side has no tick there; it stays empty when
    // neither side has a tick to number.
    if (!firstSlotLeft) firstSlotLeft = rightX;
    if (k <= c.right) f.Text(rightX, numberY, right, colour);
    if (k > c.left) continue;
    const std::string left = AxisNumberText(v, f.cross.baseX - v.ZoomScale * v.UnitX * k, pi);
    f.Text(f.X0 - v.DivPixelsX * k - f.surface.MeasureText(left).width / 2, numberY, left, colour);
  }

  const double numberX = f.X0 + f.style.tick + LabelAllowance;
  for (double k = yStep; k <= std::max(c.up, c.down); k += yStep) {
    if (k <= c.up) {
      const std::string upper = AxisNumberText(v, f.cross.baseY + v.ZoomScale * v.UnitY * k, false);
      f.Text(numberX, f.Y0 - v.DivPixelsY * k - f.surface.MeasureText(upper).height / 2, upper, colour);
    }
    if (k > c.down) continue;
    const std::string lower = AxisNumberText(v, f.cross.baseY - v.ZoomScale * v.UnitY * k, false);
    const TextSize size = f.surface.MeasureText(lower);
    // Only the first number below the crossing point can be dropped: when a division is lower than
    // a digit and the text would reach past the left edge of the first x number.
    const bool crowded =
        k == 1 && v.DivPixelsY < zero.height && firstSlotLeft && RoundHalfEven(numberX + size.width) > *firstSlotLeft;
    if (!crowded) f.Text(numberX, f.Y0 + v.DivPixelsY * k - size.height / 2, lower, colour);
  }
}

}  // namespace curvella
