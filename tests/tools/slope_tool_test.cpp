/*
 * Checks the power-of-ten step, the slope text with its drawn tangent, and the cases in which
 * SlopeAt gives nothing. SlopeAt samples the ticked graph on both sides of the pointer, so it
 * needs a compiled equation and a draw quality above zero, which the fixture supplies.
 */
#include "tools/slope_tool.h"

#include <gtest/gtest.h>

#include "tools/start_view_fixture.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::StartViewFixture;

TEST(DecimalStep, RoundsTheExponentHalfToEven) {
  EXPECT_DOUBLE_EQ(DecimalStep(20), 10);
  EXPECT_DOUBLE_EQ(DecimalStep(1), 1);
  EXPECT_DOUBLE_EQ(DecimalStep(0.05), 0.1);
  // The logarithm of 316 is just under 2.5 and rounds to 2; that of 3163 is just over 3.5 and
  // rounds to 4.
  EXPECT_DOUBLE_EQ(DecimalStep(316), 100);
  EXPECT_DOUBLE_EQ(DecimalStep(3163), 10000);
}

TEST(SlopeAt, CentralDifferenceOfSquareAtOne) {
  StartViewFixture t;
  ASSERT_TRUE(t.Compile("y=x^(2)"));
  EXPECT_EQ(SlopeAt(t.plotSlice(), t.area, t.PixelX(1)), "Slope = 2");

  // The tangent runs through the mean of the two samples at x = 1.
  int points = 0;
  for (const DrawCall& c : t.area.calls) {
    if (c.kind != DrawCall::Dot && c.kind != DrawCall::Line) continue;
    const PixelPos w = ToolToWorld(t.view, t.axis, c.x1, c.y1);
    // The samples lie half a step, 0.025, to each side of 1. The mean of their squares is
    // 1.000625, which lifts the line by 0.025 squared above the true tangent y = 2x - 1.
    EXPECT_NEAR(w.y, 2 * w.x - 1 + 0.000625, 1e-6);
    EXPECT_EQ(c.colour, 0u);
    ++points;
  }
  EXPECT_GT(points, 10);
}

TEST(SlopeAt, NothingWhereTheSlopeCannotBeShown) {
  struct Case {
    const char* equation;
    double x;
  };
  // Left of the visible range; too steep for the rounding; a failed sample.
  for (const Case c : {Case{"y=x", -5.01}, Case{"y=100000x", 0}, Case{"y=log(x)", 0.01}}) {
    StartViewFixture t;
    // For log(x) at 0.01 the left sample falls at -0.015, where the logarithm has no value.
    ASSERT_TRUE(t.Compile(c.equation));
    EXPECT_EQ(SlopeAt(t.plotSlice(), t.area, t.PixelX(c.x)), std::nullopt) << c.equation;
    EXPECT_TRUE(t.area.calls.empty()) << c.equation;
  }
}

TEST(SlopeAt, NothingWithoutATickedEquationOrADraw) {
  StartViewFixture t;
  t.equations.boxes[0].ticked = false;
  EXPECT_EQ(SlopeAt(t.plotSlice(), t.area, 300), std::nullopt);
  ASSERT_TRUE(t.Compile("y=x"));
  t.drawAtt.CurrentDrawAtt.Quality = 0;
  EXPECT_EQ(SlopeAt(t.plotSlice(), t.area, 300), std::nullopt);
}

}  // namespace
}  // namespace curvella
