/*
 * Feeds points one by one through PlotPoint2D into a recording surface and reads back the dots,
 * lines and colours painted. The previous point travels between calls in prevX and prevY; a
 * clipped point sets prevX to NoPoint, and the chain starts over with a dot. Colours depend on
 * PrepareColors having run for the style in use. Separate tests work out the visible and clip
 * ranges of a DrawContext and the polygons DrawQuad paints.
 */
#include "plot/drawing_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/no_point.h"
#include "plot/prepare_colors.h"
#include "support/plot_fixture.h"
#include "support/recording_surface.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::PlotFixture;
using testing::RecordingSurface;

// Default view: 33.6 pixels per unit around pixel (300, 200); x and y
// visible from -5 to 5, clipped at -5.1 and 5.1.
double Px(double x) { return 300 + x * 33.6; }
// Pixel rows grow downwards, hence the minus: y = 1 is at 200 - 33.6 = 166.4.
double Py(double y) { return 200 - y * 33.6; }

struct Plot2D : ::testing::Test {
  PlotFixture t;
  RecordingSurface surface;
  // Built from surface and t, so it must stay declared after both.
  DrawContext dc = MakeDrawContext(surface, t.view, {});
  double prevX = NoPoint, prevY = 0;

  void SetUp() override {
    ASSERT_TRUE(t.Compile("y=x"));
    t.drawAtt.CurrentDrawAtt = t.equations.boxes[0].style2D;
    // Runs after the style is copied. Tests that change the colours call it again; the one that
    // changes only DrawMode does not.
    PrepareColors(t.plotSlice(), 0, dc.visible);
  }
  void Plot(double x, double y, bool draw = true) {
    PlotPoint2D(InputsOf(t.plotSlice()), t.pens, dc, x, y, prevX, prevY, draw);
  }
  std::vector<DrawCall::Kind> Kinds() const {
    std::vector<DrawCall::Kind> kinds;
    for (const DrawCall& c : surface.calls) kinds.push_back(c.kind);
    return kinds;
  }
};

TEST_F(Plot2D, FirstPointIsADotAndTheNextJoinsItWithALine) {
  Plot(0, 0);
  Plot(1, 1);
  ASSERT_EQ(Kinds(), (std::vector{DrawCall::Dot, DrawCall::Line}));
  const DrawCall& dot = surface.calls[0];
  EXPECT_EQ(dot.x1, Px(0));
  EXPECT_EQ(dot.y1, Py(0));
  EXPECT_EQ(dot.colour, DefaultColors[0]);
  const DrawCall& line = surface.calls[1];
  EXPECT_EQ(line.x1, Px(0));
  EXPECT_EQ(line.y1, Py(0));
  EXPECT_EQ(line.x2, Px(1));
  EXPECT_EQ(line.y2, Py(1));
  EXPECT_EQ(prevX, 1);
  EXPECT_EQ(prevY, 1);
}

TEST_F(Plot2D, LeavingTheTopBreaksTheLineAndTheFirstPointBackIsADot) {
  Plot(0, 4);
  // 6 is beyond the clip edge at 5.1, so nothing is painted and only prevX records the break.
  Plot(1, 6);
  EXPECT_EQ(prevX, NoPoint);
  EXPECT_EQ(prevY, 4);  // untouched by the clipped point
  Plot(2, 4);
  Plot(3, 4);
  ASSERT_EQ(Kinds(), (std::vector{DrawCall::Dot, DrawCall::Dot, DrawCall::Line}));
  EXPECT_EQ(surface.calls[1].x1, Px(2));
  EXPECT_EQ(surface.calls[2].x1, Px(2));
}

// The bounds themselves count as inside, and nextafter gives the closest double beyond them. NaN
// compares false with everything, so a test asking only whether a value is below the minimum or
// above the maximum would let it through.
TEST_F(Plot2D, EdgesOfTheClipBoxAreInsideAndAnythingBeyondOrNotANumberIsOutside) {
  const ClipBoxBounds& c = dc.clip;
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double x, y;
    bool inside;
  } cases[] = {
      {c.xMin, 0, true},
      {c.xMax, 0, true},
      {0, c.yMin, true},
      {0, c.yMax, true},
      {std::nextafter(c.xMin, -inf), 0, false},
      {std::nextafter(c.xMax, inf), 0, false},
      {0, std::nextafter(c.yMin, -inf), false},
      {0, std::nextafter(c.yMax, inf), false},
      {std::nan(""), 0, false},
      {0, std::nan(""), false},
  };
  for (const auto& k : cases) {
    surface.calls.clear();
    // With a valid previous point, an inside point paints exactly one line, and a change of prevX
    // to NoPoint can only come from the call.
    prevX = 0, prevY = 0;
    Plot(k.x, k.y);
    EXPECT_EQ(surface.calls.size(), k.inside ? 1u : 0u) << k.x << ", " << k.y;
    EXPECT_EQ(prevX == NoPoint, !k.inside) << k.x << ", " << k.y;
  }
}

TEST_F(Plot2D, OnlyLinesModeJoinsPoints) {
  const struct {
    std::uint8_t mode;
    std::vector<DrawCall::Kind> kinds;
  } cases[] = {
      {DrawPoints, {DrawCall::Dot, DrawCall::Dot, DrawCall::Dot}},
      {DrawLines, {DrawCall::Dot, DrawCall::Line, DrawCall::Line}},
      {DrawPolygons, {DrawCall::Dot, DrawCall::Dot, DrawCall::Dot}},
      {DrawPolyLine, {DrawCall::Dot, DrawCall::Dot, DrawCall::Dot}},
  };
  for (const auto& k : cases) {
    surface.calls.clear();
    // Each mode starts a new chain, so its first call is a dot whatever the mode before it left.
    prevX = NoPoint;
    t.drawAtt.CurrentDrawAtt.DrawMode = k.mode;
    for (double x : {0.0, 1.0, 2.0}) Plot(x, x);
    EXPECT_EQ(Kinds(), k.kinds) << int{k.mode};
  }
}

TEST_F(Plot2D, WithoutDrawingOnlyColourAndPreviousPointChange) {
  DrawAtt& style = t.drawAtt.CurrentDrawAtt;
  style = {100, 6, 0x0000FF, 0x00FF00, 1, DrawLines, 0, 0};  // Red-Green along x
  PrepareColors(t.plotSlice(), 0, dc.visible);
  Plot(5, 0, false);
  EXPECT_TRUE(surface.calls.empty());
  // x = 5 is the right end of the visible range, so the pen takes the second colour in full even
  // though nothing is painted.
  EXPECT_EQ(t.pens.PenColor2D, 0x00FF00u);
  EXPECT_EQ(prevX, 5);
  EXPECT_EQ(prevY, 0);
}

TEST_F(Plot2D, RotationMovesThePointButColoursItByItsOwnPosition) {
  t.drawAtt.CurrentDrawAtt = {100, 6, 0x0000FF, 0x00FF00, 1, DrawLines, 0, 0};  // Red-Green along x
  PrepareColors(t.plotSlice(), 0, dc.visible);
  // A quarter turn that takes (x, y) to (-y, x), so (1, 0) lands at (0, 1).
  t.transform.M = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  t.transform.Transform2DOn = -1;

  Plot(1, 0);
  Plot(2, 0);
  ASSERT_EQ(Kinds(), (std::vector{DrawCall::Dot, DrawCall::Line}));
  const DrawCall& dot = surface.calls[0];
  EXPECT_EQ(dot.x1, Px(0));
  EXPECT_EQ(dot.y1, Py(1));
  // Red falls to 0.4 * 255 = 102 and green rises to 0.6 * 255 = 153. The rotated x of 0 would give
  // the halfway colour instead.
  EXPECT_EQ(dot.colour, MakeColour(102, 153, 0));  // x = 1 is 6 of 10 units along
  const DrawCall& line = surface.calls[1];
  EXPECT_EQ(line.x1, Px(0));
  EXPECT_EQ(line.y1, Py(1));
  EXPECT_EQ(line.x2, Px(0));
  EXPECT_EQ(line.y2, Py(2));
  // The previous point is transformed again for the next line; storing it rotated would turn it
  // twice.
  EXPECT_EQ(prevX, 2);  // stored untransformed
  EXPECT_EQ(prevY, 0);
}

TEST_F(Plot2D, RotatedPointOutsideTheViewIsClipped) {
  t.transform.M = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  t.transform.Transform2DOn = -1;
  // 5.05 lies between the visible edge at 5 and the clip edge at 5.1, so it is still painted.
  Plot(5.05, 0);  // lands at (0, 5.05): inside
  Plot(0, 5.5);   // lands at (-5.5, 0): outside
  EXPECT_EQ(surface.calls.size(), 1u);
  EXPECT_EQ(prevX, NoPoint);
}

// Each visible bound is the range's bound times the zoom plus the third argument's coordinate: for
// y, -2 * 2 + 2 = -2 and 3 * 2 + 2 = 8. The clip box adds a hundredth of the visible width on each
// side, 0.2 for x and 0.1 for y.
TEST(DrawContext, VisibleRangeIsThePlotRangeScaledAroundTheCentreAndClipWidensIt) {
  PlotFixture t;
  RecordingSurface surface;
  t.view.ZoomScale = 2;
  t.view.PlotRange = {-5, 5, -2, 3, -1, 1};
  const DrawContext dc = MakeDrawContext(surface, t.view, {1, 2, 3});
  EXPECT_EQ(dc.visible.xMin, -9);
  EXPECT_EQ(dc.visible.xMax, 11);
  EXPECT_EQ(dc.visible.yMin, -2);
  EXPECT_EQ(dc.visible.yMax, 8);
  EXPECT_EQ(dc.visible.zMin, 1);
  EXPECT_EQ(dc.visible.zMax, 5);
  EXPECT_DOUBLE_EQ(dc.clip.xMin, -9.2);
  EXPECT_DOUBLE_EQ(dc.clip.xMax, 11.2);
  EXPECT_DOUBLE_EQ(dc.clip.yMin, -2.1);
  EXPECT_DOUBLE_EQ(dc.clip.yMax, 8.1);
}

struct QuadCase {
  const char* name;
  int mode;
  Colour colour;
  bool filled;
  Colour outline;
};
void PrintTo(const QuadCase& c, std::ostream* os) { *os << c.name; }

class Quad : public ::testing::TestWithParam<QuadCase> {};

// Halves go to the even neighbour: 10.5 becomes 10, 11.5 becomes 12 and -3.5 becomes -4.
TEST_P(Quad, StyleAndCornersRoundedHalfToEven) {
  const QuadCase& c = GetParam();
  RecordingSurface surface;
  DrawQuad(surface, {{{10.5, 20.5}, {11.5, 19.4}, {-0.5, 21.6}, {2.49, -3.5}}}, c.mode, c.colour);
  ASSERT_EQ(surface.calls.size(), 1u);
  const DrawCall& poly = surface.calls[0];
  EXPECT_EQ(poly.kind, DrawCall::Polygon);
  EXPECT_EQ(poly.corners, (std::vector<PixelPoint>{{10, 20}, {12, 19}, {0, 22}, {2, -4}}));
  EXPECT_EQ(poly.filled, c.filled);
  // An outline-only quad has no fill colour to compare.
  if (c.filled) {
    EXPECT_EQ(poly.colour, c.colour);
  }
  EXPECT_EQ(poly.outline, c.outline);
}

// DrawPolyLine outlines in black whatever the fill, so a white fill looks like a wire frame.
INSTANTIATE_TEST_SUITE_P(DrawQuad, Quad,
                         ::testing::Values(QuadCase{"LinesOutlineOnly", DrawLines, 0x123456, false, 0x123456},
                                           QuadCase{"PolygonsFilledAndOutlined", DrawPolygons, 0x123456, true,
                                                    0x123456},
                                           QuadCase{"PolyLineBlackBorder", DrawPolyLine, 0x123456, true, 0},
                                           QuadCase{"WireFrameLook", DrawPolyLine, 0xFFFFFF, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// One bad corner drops the whole quad. 1e12 exceeds a 32-bit integer and NaN has no integer value,
// so neither can be rounded to a pixel.
TEST(DrawQuad, CellWithACornerOffAnySurfaceIsSkipped) {
  RecordingSurface surface;
  DrawQuad(surface, {{{0, 0}, {1e12, 0}, {1, 1}, {0, 1}}}, DrawPolygons, 0);
  DrawQuad(surface, {{{0, 0}, {std::nan(""), 0}, {1, 1}, {0, 1}}}, DrawPolygons, 0);
  EXPECT_TRUE(surface.calls.empty());
}

}  // namespace
}  // namespace curvella
