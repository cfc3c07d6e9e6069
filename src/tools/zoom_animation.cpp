/*
 * Advances the zoom rectangles by one tick per call and sets the timer flags that decide which
 * tick comes next. Timer4 moves a rectangle to the middle and hands over to Timer2, whose blink
 * hands over to Timer1 or Timer3 by Timer2Tag; those two end the animation. GrowSize and
 * ShrinkSize are emptied at the end of a run, so that the next first tick takes a fresh starting
 * size.
 */
#include "tools/zoom_animation.h"

#include <algorithm>
#include <cmath>

#include "plot/draw_driver.h"
#include "tools/zoom_commands.h"

namespace curvella {

namespace {

// 0.3 cm at 38 pixels per centimetre.
constexpr double SheetCm = 38;
constexpr double GrowStep = SheetCm * 0.3;
constexpr double OuterMargin = 3.8;
constexpr int BlinkTicks = 4;

bool EndAnimation(ZoomAnimation& a, const EquationTable& equations) {
  a.Inner.Visible = false;
  return AnyEquationTicked(equations);
}

void PlaceOuter(ZoomAnimation& a) {
  a.Outer = {a.Inner.Left - 4, a.Inner.Top - 4, a.Inner.Width + 2 * OuterMargin, a.Inner.Height + 2 * OuterMargin,
             true};
}

}  // namespace

void Timer2Tick(ZoomAnimation& a) {
  ++a.BlinkCount;
  a.InnerRed = !a.InnerRed;
  a.Inner.Visible = a.Outer.Visible = true;
  // Four toggles, an even number, leave InnerRed as it was before the blink.
  if (a.BlinkCount < BlinkTicks) return;
  a.Timer2 = false;
  a.BlinkCount = 0;
  if (a.Timer2Tag == BlinkNext::Grow)
    a.Timer1 = true;
  else
    a.Timer3 = true;
}

bool Timer1Tick(const ViewState& v, ZoomAnimation& a, const EquationTable& equations, double width, double height) {
  // The zoom command has already changed ZoomScale, so the quotient is the visible share: with
  // HalfAxisY 200 and a scale gone from 1 to 0.5, growth starts at 200 of the full 400.
  a.GrowSize = a.GrowSize ? *a.GrowSize + GrowStep : 2 * v.HalfAxisY * v.ZoomScale / v.PrevZoomScale;
  const double size = *a.GrowSize;
  a.Outer.Visible = false;
  a.Inner = CentredRect(width / 2, height / 2, ZoomAspect(v) * size, size);
  // The negated test also ends the run when size is NaN, which a plain >= would let tick on
  // forever.
  if (!(size < 2 * v.HalfAxisY)) {
    a.GrowSize.reset();
    a.Timer1 = false;
    return EndAnimation(a, equations);
  }
  return false;
}

bool Timer3Tick(const ViewState& v, ZoomAnimation& a, const EquationTable& equations, double width, double height) {
  // The size is kept divided by 0.3 and multiplied back for drawing. For HalfAxisY 150 it starts
  // at 1000, drawn 300 high; with ZoomOutFactor 2 the run ends at the first size below 500.
  const double full = v.HalfAxisY / 0.3 * 2;
  a.ShrinkSize = a.ShrinkSize ? *a.ShrinkSize - SheetCm : full;
  const double s = *a.ShrinkSize;
  a.Outer.Visible = false;
  a.Inner = CentredRect(width / 2, height / 2, 0.3 * ZoomAspect(v) * s, 0.3 * s);
  if (!(s >= full / v.ZoomOutFactor)) {
    a.ShrinkSize.reset();
    a.Timer3 = false;
    return EndAnimation(a, equations);
  }
  return false;
}

void Timer4Tick(ZoomAnimation& a, double width, double height) {
  const double cx = a.Inner.Left + a.Inner.Width / 2, cy = a.Inner.Top + a.Inner.Height / 2;
  const double dx = cx - width / 2, dy = cy - height / 2;
  // Steps in proportion to the distances keep the path straight.
  const double stepX = dx == 0 ? 0 : SheetCm * std::min(0.5, 0.5 * std::abs(dx / dy));
  // With dx 100 and dy 50 the steps are 19 and 9.5. When dx is 0 the quotient is infinite and min
  // caps it, giving 19 along y alone.
  const double stepY = dy == 0 ? 0 : SheetCm * std::min(0.5, 0.5 * std::abs(dy / dx));
  const bool arrived = !(std::abs(dx) > stepX || std::abs(dy) > stepY);
  if (arrived) {
    // What is left is at most one step on each axis, so the rectangle is put exactly in the middle
    // instead of overshooting.
    a.Inner = CentredRect(width / 2, height / 2, a.Inner.Width, a.Inner.Height);
    PlaceOuter(a);
    a.Timer4 = false;
    a.Timer2 = true;
    return;
  }
  a.Inner.Left += dx > 0 ? -stepX : stepX;
  a.Inner.Top += dy > 0 ? -stepY : stepY;
  a.Inner.Visible = true;
  PlaceOuter(a);
}

bool AnimationRunning(const ZoomAnimation& a) { return a.Timer1 || a.Timer2 || a.Timer3 || a.Timer4; }

}  // namespace curvella
