/*
 * Checks how a style and an equation become a pen colour in two stages. PrepareColors sets the
 * starting pen and the gradient's base, slope and origin for the slot; PointColour2D or
 * PointColour3D then recolours the pen for each point from those values. Both stages work on the
 * same PenColours, so preparation must come first and a point that yields no valid colour shows
 * the pen left by the one before. The blend itself is also tested alone, with hand-set base and
 * slope.
 */
#include "plot/prepare_colors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "plot/draw_context.h"
#include "plot/gradient_colour.h"
#include "support/plot_fixture.h"

namespace curvella {
namespace {

using testing::PlotFixture;

// Colours hold red in the lowest byte, so 0x0000FF is red. The sentinel matches no colour the
// tests expect, which makes an untouched pen recognisable.
constexpr Colour kRed = 0x0000FF, kGreen = 0x00FF00, kBlack = 0x000000, kSentinel = 0xABCDEF;
constexpr Colour kHalfRedGreen = MakeColour(128, 128, 0);  // 127.5 rounds to even

// Color modes count from 1, so mode 6 reads ColorSchemeNames[5]. For a named gradient the scheme's
// pair replaces the colours passed in; modes 1 and 2 have no pair and keep them.
DrawAtt Style(int colorMode, int gradAxis, Colour color1 = 0, Colour color2 = 0) {
  DrawAtt a{100, static_cast<std::uint8_t>(colorMode), color1, color2, 1, DrawLines,
            0,   static_cast<std::uint8_t>(gradAxis)};
  if (const auto pair = SetGradientColors(ColorSchemeNames[colorMode - 1])) {
    a.Color1 = pair->first;
    a.Color2 = pair->second;
  }
  return a;
}

// Compiles the equation into slot 0, makes style current and prepares it
// for the default view (x, y, z from -5 to 5 around centre).
VisibleRange Prepare(PlotFixture& t, const std::string& equation, const DrawAtt& style, WorldPoint3 centre = {}) {
  EXPECT_TRUE(t.Compile(equation));
  t.drawAtt.CurrentDrawAtt = style;
  // Both pens get the sentinel so that a test can tell which of them PrepareColors wrote.
  t.pens.PenColor2D = t.pens.PenColor3D = kSentinel;
  const VisibleRange visible = EquationVisibleRange(t.view, centre);
  PrepareColors(t.plotSlice(), 0, visible);
  return visible;
}

// The dimension comes from the compiled equation, not from the style: y=x must leave the 3D pen
// alone and z=x*y the 2D pen.
TEST(PrepareColors, SolidSetsOnlyThePenOfTheSlotsDimension) {
  PlotFixture flat;
  Prepare(flat, "y=x", Style(1, 1, 0x123456));
  EXPECT_EQ(flat.pens.PenColor2D, 0x123456u);
  EXPECT_EQ(flat.pens.PenColor3D, kSentinel);

  PlotFixture surface;
  Prepare(surface, "z=x*y", Style(1, 2, 0x123456));
  EXPECT_EQ(surface.pens.PenColor3D, 0x123456u);
  EXPECT_EQ(surface.pens.PenColor2D, kSentinel);
}

// Red falls from 255 to 0 over a width of 10, a slope of -25.5 per unit. At x = 0 the distance
// from the left edge is 5, giving 127.5, which becomes 128.
TEST(PrepareColors, GradientAlongXRunsFromColor1AtTheLeftToColor2AtTheRight) {
  PlotFixture t;
  const VisibleRange v = Prepare(t, "y=x", Style(6, 0));  // Red-Green
  PenColours& p = t.pens;
  EXPECT_EQ(p.PenColor2D, kRed);
  EXPECT_EQ(p.GradBase, (std::array<float, 3>{255, 0, 0}));
  EXPECT_EQ(p.GradSlope, (std::array<float, 3>{-25.5f, 25.5f, 0}));

  const struct {
    double x;
    Colour colour;
  } points[] = {{-5, kRed}, {0, kHalfRedGreen}, {5, kGreen}};
  for (const auto& pt : points) {
    // The 99 is far outside the view in y; a gradient along x must ignore it.
    PointColour2D(t.drawAtt.CurrentDrawAtt, p, v, pt.x, 99);
    EXPECT_EQ(p.PenColor2D, pt.colour) << pt.x;
  }
}

// The span is that of the sampled values, -2.5 to 2.5, and not the height of the view. It is 5
// units, so the slope doubles to 51 per unit and the full blend fits the graph.
TEST(PrepareColors, GradientAlongYStartsAtTheLowestSampledValue) {
  PlotFixture t;
  const VisibleRange v = Prepare(t, "y=x/2", Style(6, 1));
  PenColours& p = t.pens;
  EXPECT_EQ(p.GradOrigin, -2.5);
  EXPECT_EQ(p.GradSlope, (std::array<float, 3>{-51, 51, 0}));
  const struct {
    double y;
    Colour colour;
  } points[] = {{-2.5, kRed}, {0, kHalfRedGreen}, {2.5, kGreen}};
  for (const auto& pt : points) {
    PointColour2D(t.drawAtt.CurrentDrawAtt, p, v, 99, pt.y);
    EXPECT_EQ(p.PenColor2D, pt.colour) << pt.y;
  }
}

// Lowest and highest value are both 1, so there is no span to divide by. The plot range of 10
// gives 25.5; the zoomed height of 5 would give 51. Each point lies at distance 0 from the origin
// and stays red.
TEST(PrepareColors, FlatGraphFallsBackToTheUnzoomedPlotRangeAndStaysColor1) {
  PlotFixture t;
  t.view.ZoomScale = 0.5;  // visible y -2.5..2.5, plot range -5..5
  const VisibleRange v = Prepare(t, "y=1", Style(6, 1));
  PenColours& p = t.pens;
  EXPECT_EQ(p.GradOrigin, 1);
  EXPECT_EQ(p.GradSlope, (std::array<float, 3>{-25.5f, 25.5f, 0}));
  for (double x : {-2.5, 0.0, 2.5}) {
    PointColour2D(t.drawAtt.CurrentDrawAtt, p, v, x, 1);
    EXPECT_EQ(p.PenColor2D, kRed);
  }
}

// Centred on -20, the view covers x from -25 to -15, where log(x) has no value. With no lowest
// sample, the origin is the bottom of the view and the slope uses its height of 10.
TEST(PrepareColors, UnevaluableGraphRunsTheGradientUpFromTheBottomOfTheView) {
  PlotFixture t;
  Prepare(t, "y=log(x)", Style(6, 1), {-20, 0, 0});
  EXPECT_EQ(t.pens.GradOrigin, -5);
  EXPECT_EQ(t.pens.GradSlope, (std::array<float, 3>{-25.5f, 25.5f, 0}));
}

// Here even the fallback range has no extent, so the slope must be zero instead of the result of a
// division by zero. The point at y = 3 then still gets the base colour.
TEST(PrepareColors, DegenerateViewKeepsTheWholeGraphInColor1) {
  PlotFixture t;
  t.view.PlotRange = {0, 0, 0, 0, 0, 0};
  const VisibleRange v = Prepare(t, "y=x", Style(6, 1));
  EXPECT_EQ(t.pens.GradSlope, (std::array<float, 3>{0, 0, 0}));
  PointColour2D(t.drawAtt.CurrentDrawAtt, t.pens, v, 0, 3);
  EXPECT_EQ(t.pens.PenColor2D, kRed);
}

// Surfaces take the height of the view as span, so z = -5 is black whatever the samples are. At z
// = 15 the green channel would reach 510 and is held at 255.
TEST(PrepareColors, SurfaceGradientAlongZ) {
  PlotFixture t;
  const VisibleRange v = Prepare(t, "z=x*y", Style(3, 2));  // Black-Green
  PenColours& p = t.pens;
  EXPECT_EQ(p.PenColor3D, kBlack);
  EXPECT_EQ(p.GradOrigin, -5);
  EXPECT_EQ(p.GradSlope, (std::array<float, 3>{0, 25.5f, 0}));
  const struct {
    double z;
    Colour colour;
  } points[] = {{-5, kBlack}, {0, MakeColour(0, 128, 0)}, {5, kGreen}, {15, kGreen}};
  for (const auto& pt : points) {
    PointColour3D(t.drawAtt.CurrentDrawAtt, p, v, 0, 0, pt.z);
    EXPECT_EQ(p.PenColor3D, pt.colour) << pt.z;
  }
}

// At x = -6 the distance is -1 and green would be -25.5. Folding would turn that into a dark green
// of 26, so seeing the full green of the previous call proves that the pen was kept.
TEST(PrepareColors, SurfaceGradientsAlongXAndYAreNotFolded) {
  PlotFixture t;
  const VisibleRange v = Prepare(t, "z=x*y", Style(3, 0));
  PenColours& p = t.pens;
  PointColour3D(t.drawAtt.CurrentDrawAtt, p, v, 5, 0, 0);
  EXPECT_EQ(p.PenColor3D, kGreen);
  PointColour3D(t.drawAtt.CurrentDrawAtt, p, v, -6, 0, 0);  // left of the view: green < 0
  EXPECT_EQ(p.PenColor3D, kGreen);
}

// The slope is nonzero so that any recolouring would show. A curve has no z to follow, and a solid
// style has no gradient, so both calls must return without touching the pen.
TEST(PointColour2D, GradientAlongZOrSolidLeavesThePen) {
  PenColours p;
  p.GradSlope = {1, 1, 1};
  p.PenColor2D = kSentinel;
  const VisibleRange v{-5, 5, -5, 5, -5, 5};
  PointColour2D(Style(6, 2), p, v, 3, 3);
  PointColour2D(Style(1, 0), p, v, 3, 3);
  EXPECT_EQ(p.PenColor2D, kSentinel);
}

// Red-Green over a span of 10.
struct BlendCase {
  const char* name;
  // Distance from the gradient's origin along its axis, in plot units.
  double d;
  // When set, a channel that falls below zero is mirrored to its positive value instead of making
  // the colour invalid.
  bool folded;
  Colour expected;
};
void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class Blend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(Blend, Channels) {
  PenColours p;
  p.GradBase = {255, 0, 0};
  p.GradSlope = {-25.5f, 25.5f, 0};
  const BlendCase& c = GetParam();
  EXPECT_EQ(GradientColour(p, c.d, c.folded, kSentinel), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    GradientColour, Blend,
    ::testing::Values(BlendCase{"Start", 0, false, kRed}, BlendCase{"Middle", 5, false, kHalfRedGreen},
                      BlendCase{"End", 10, false, kGreen},
                      // 255 - 25.5 * 15 = -127.5: kept pen unless folded back to 128; green saturates.
                      BlendCase{"BeyondKeepsPen", 15, false, kSentinel},
                      BlendCase{"BeyondFoldsBack", 15, true, MakeColour(128, 255, 0)},
                      BlendCase{"NotANumberKeepsPen", std::numeric_limits<double>::quiet_NaN(), false, kSentinel},
                      BlendCase{"InfinityKeepsPen", std::numeric_limits<double>::infinity(), true, kSentinel}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
