/*
 * Steps the zoom animation by hand, without real timers. The timer flags in ZoomAnimation carry
 * the sequence: Timer2 blinks the shapes and its tag chooses Timer1 to grow or Timer3 to shrink,
 * while a window zoom first runs Timer4 to move the box to the middle and then blinks. A stage
 * clears its own flag when done, and the growing and shrinking ticks return whether the sheet
 * should be redrawn.
 */
#include "tools/zoom_animation.h"

#include <gtest/gtest.h>

#include "support/tools_fixture.h"
#include "tools/zoom_commands.h"

namespace curvella {
namespace {

using testing::ToolsFixture;

// Runs one timer until it stops; the ticks it took and whether the last
// asked for a redraw.
template <class Tick>
std::pair<int, bool> RunUntilStopped(bool& timer, Tick tick) {
  int ticks = 0;
  bool redraw = false;
  // The cap turns a timer that never stops into a failed expectation instead of a hang.
  while (timer && ticks < 1000) {
    redraw = tick();
    ++ticks;
  }
  return {ticks, redraw};
}

TEST(ZoomAnimation, ZoomInBlinksFourTimesThenGrowsAndRedraws) {
  ToolsFixture t;
  t.Compile("y=x");
  ZoomIn(t.viewSlice(), t.draw);
  ZoomAnimation& a = t.zoom.animation;
  for (int i = 1; i <= 3; ++i) {
    Timer2Tick(t.zoom.animation);
    EXPECT_EQ(a.InnerRed, i % 2 == 1);
    EXPECT_TRUE(a.Timer2);
  }
  Timer2Tick(t.zoom.animation);
  EXPECT_FALSE(a.Timer2);
  EXPECT_TRUE(a.Timer1);
  EXPECT_EQ(a.BlinkCount, 0);

  // The first size is the zoomed-in height, 168; then 11.4 a tick up to 336.
  Timer1Tick(t.view, t.zoom.animation, t.equations, 600, 400);
  EXPECT_DOUBLE_EQ(a.Inner.Height, 168);
  EXPECT_DOUBLE_EQ(a.Inner.Width, 1.6 * 168);
  EXPECT_DOUBLE_EQ(a.Inner.Top, 200 - 84);
  EXPECT_FALSE(a.Outer.Visible);
  Timer1Tick(t.view, t.zoom.animation, t.equations, 600, 400);
  EXPECT_DOUBLE_EQ(a.Inner.Height, 168 + 11.4);
  const auto [ticks, redraw] =
      RunUntilStopped(a.Timer1, [&] { return Timer1Tick(t.view, t.zoom.animation, t.equations, 600, 400); });
  // Two ticks came before: one set 168, one added 11.4. After 14 steps the height is 327.6, still
  // short, so the fifteenth ends it.
  EXPECT_EQ(ticks, 14);  // 168 + 15 x 11.4 >= 336
  EXPECT_TRUE(redraw);
  EXPECT_FALSE(a.Inner.Visible);
  EXPECT_FALSE(a.GrowSize);
  EXPECT_FALSE(AnimationRunning(t.zoom.animation));
}

TEST(ZoomAnimation, ZoomOutShrinksToTheFactorAndRedrawsOnlyWithATickedEquation) {
  ToolsFixture t;
  t.equations.boxes[0].ticked = false;
  ZoomOut(t.viewSlice(), t.draw);
  ZoomAnimation& a = t.zoom.animation;
  for (int i = 0; i < 4; ++i) Timer2Tick(t.zoom.animation);
  ASSERT_TRUE(a.Timer3);
  Timer3Tick(t.view, t.zoom.animation, t.equations, 600, 400);
  EXPECT_DOUBLE_EQ(a.Inner.Height, 336);  // 0.3 x 1120
  Timer3Tick(t.view, t.zoom.animation, t.equations, 600, 400);
  // Sizes are shown at 0.3 of the counted ones, so 38 a tick moves the height by 11.4.
  EXPECT_DOUBLE_EQ(a.Inner.Height, 336 - 11.4);
  const auto [ticks, redraw] =
      RunUntilStopped(a.Timer3, [&] { return Timer3Tick(t.view, t.zoom.animation, t.equations, 600, 400); });
  EXPECT_EQ(ticks, 14);  // 1120 - 16 x 38 < 560
  EXPECT_FALSE(redraw);  // nothing ticked: the sheet keeps its picture
  EXPECT_FALSE(a.ShrinkSize);
}

TEST(ZoomAnimation, WindowZoomMovesToTheMiddleAlongAStraightLine) {
  ToolsFixture t;
  // The drag is stored as x1, x2, y1, y2 but the band as left, top, width, height; both describe
  // the box from (430, 95) to (470, 125).
  t.tools.DragRect = {430, 470, 95, 125};
  t.zoom.ZoomBox = {430, 95, 40, 30, true};
  ASSERT_TRUE(WindowZoom(t.viewSlice(), t.tools.DragRect));
  ZoomAnimation& a = t.zoom.animation;
  const double w = a.Inner.Width;
  // Centre (450, 110) to (300, 200): steps 19 across and 38 x 0.3 down.
  Timer4Tick(t.zoom.animation, 600, 400);
  EXPECT_DOUBLE_EQ(a.Inner.Left + w / 2, 450 - 19);
  // The path drops 90 pixels over 150 across, so 19 across goes with 19 x 0.6 = 11.4 down.
  EXPECT_DOUBLE_EQ(a.Inner.Top + a.Inner.Height / 2, 110 + 11.4);
  EXPECT_DOUBLE_EQ(a.Outer.Left, a.Inner.Left - 4);
  EXPECT_DOUBLE_EQ(a.Outer.Width, w + 7.6);
  RunUntilStopped(a.Timer4, [&] {
    Timer4Tick(t.zoom.animation, 600, 400);
    return false;
  });
  // 150 / 19 is not whole, so the last step has to land on the middle rather than pass it.
  EXPECT_DOUBLE_EQ(a.Inner.Left + w / 2, 300);
  EXPECT_DOUBLE_EQ(a.Inner.Top + a.Inner.Height / 2, 200);
  EXPECT_TRUE(a.Timer2);
  EXPECT_EQ(a.Timer2Tag, BlinkNext::Grow);
}

TEST(ZoomAnimation, ADegenerateAreaStillEnds) {
  ToolsFixture t;
  t.view.HalfAxisY = 0;
  t.zoom.animation.Timer3 = true;
  const auto [ticks, redraw] =
      RunUntilStopped(t.zoom.animation.Timer3, [&] { return Timer3Tick(t.view, t.zoom.animation, t.equations, 0, 0); });
  EXPECT_LT(ticks, 1000);
}

}  // namespace
}  // namespace curvella
