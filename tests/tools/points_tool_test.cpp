/*
 * Checks the points tool from its refusals to its output: when it is available, where its marks
 * lie and in which colour, and how the readout, the trace and the text rows present a point. The
 * refusal cases share one parameterised test. The tests of the marks share MarkedFixture, which
 * compiles two crossing lines and marks their points, so the readout already holds the marks that
 * pointing, tracing and painting look up.
 */
#include "tools/points_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/overlay_shapes.h"
#include "tools/pointer_readout.h"
#include "tools/start_view_fixture.h"

namespace curvella {
namespace {

using testing::StartViewFixture;

// An empty list of equations stands for nothing ticked. The message is compared as a whole, so a
// change of wording in the tool has to be made here too.
struct RefusalCase {
  const char* name;
  std::vector<std::string> equations;
  bool transformed;
  std::string message;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of RefusalCase;
// failures then show the case's name.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class PointsToolRefusal : public ::testing::TestWithParam<RefusalCase> {};

// The test itself compiles nothing: the availability check has to recognise z=x+y as a surface
// from the text in the box.
TEST_P(PointsToolRefusal, SaysWhyInTheToolsWords) {
  const RefusalCase& c = GetParam();
  StartViewFixture t;
  for (std::size_t i = 0; i < c.equations.size(); ++i) {
    t.equations.boxes[i].sourceText = c.equations[i];
    t.equations.boxes[i].ticked = true;
  }
  // Box 0 is unticked explicitly, so the case does not depend on how the fixture starts.
  if (c.equations.empty()) t.equations.boxes[0].ticked = false;
  if (c.transformed) t.transform.Transform2DOn = -1;
  Faults faults;
  EXPECT_FALSE(PointsToolAvailable(t.plotSlice(), faults));
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].text, c.message);
  EXPECT_EQ(faults[0].icon, PromptIcon::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointsToolRefusal,
    ::testing::Values(RefusalCase{"NothingTicked", {}, false, "No equation is selected!"},
                      RefusalCase{"Surface", {"z=x+y"}, false, "Points Tool is not available in 3D mode!"},
                      RefusalCase{"Transformed",
                                  {"y=x"},
                                  true,
                                  "Points Tool is not available for graphs that are transformed by Matrix or "
                                  "Rotation tools!"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A ticked table does not count as a curve, so the tool answers as if nothing were ticked.
TEST(PointsTool, ATableAloneIsNoCurve) {
  StartViewFixture t;
  t.TickTable({{0, 0}, {1, 1}});
  Faults faults;
  EXPECT_FALSE(PointsToolAvailable(t.plotSlice(), faults));
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].text, "No equation is selected!");
}

// y = x - 1 in box 1 (a colour of its own) and y = 1 - x in box 2: the root and the
// crossing at (1, 0), the intercepts at -1 and 1.
constexpr Colour Own = MakeColour(10, 20, 30);

// The colour is set before the marking, because each mark carries a colour with it.
struct MarkedFixture : StartViewFixture {
  MarkedFixture() {
    equations.boxes[0].style2D.Color1 = Own;
    CompileBoxes({"y=x-1", "y=1-x"});
    MarkPointsOfInterest(plotSlice(), PointSearch::All, readout.points);
  }
  // Gives the first match, or -1 when there is none, which must not be used as an index. A
  // crossing is stored under the first of its two boxes, here 0.
  int IndexOf(PointKind kind, int box) const {
    for (std::size_t i = 0; i < readout.points.found.size(); ++i)
      if (readout.points.found[i].kind == kind && readout.points.found[i].box == box) return static_cast<int>(i);
    return -1;
  }
};

TEST(PointsTool, MarksSitOnThePointsInTheirCurvesColour) {
  MarkedFixture t;
  const PointMarks& m = t.readout.points;
  ASSERT_EQ(m.found.size(), 5u);  // two roots, two intercepts, one crossing
  ASSERT_EQ(m.marks.size(), m.found.size());
  const int crossing = t.IndexOf(PointKind::Intersection, 0);
  ASSERT_GE(crossing, 0);
  EXPECT_EQ(m.found[crossing].otherBox, 1);
  EXPECT_DOUBLE_EQ(m.marks[crossing].px, t.PixelX(1));
  EXPECT_DOUBLE_EQ(m.marks[crossing].py, ToolToPixel(t.view, t.axis, 1, 0).y);
  // A crossing belongs to two curves and takes the colour of the first.
  EXPECT_EQ(m.marks[crossing].colour, Own);
  EXPECT_EQ(m.marks[t.IndexOf(PointKind::YIntercept, 1)].colour, t.equations.boxes[1].style2D.Color1);
  EXPECT_EQ(PointsFoundText(m), "Points found: 5");
  EXPECT_EQ(PointsFoundText(PointMarks{}), "No points found in the view!");
}

TEST(PointsTool, MarksArePaintedOnTheOverlayWithTheOtherShapes) {
  MarkedFixture t;
  RepaintOverlayShapes(t.zoom, t.readout, false, t.area, false);
  int diamondSides = 0;
  for (const auto& call : t.area.calls)
    if (call.kind == testing::DrawCall::Kind::Line && call.colour == Own) ++diamondSides;
  // Each diamond has four sides. The root and the intercept of the other line are painted in that
  // line's colour and are not counted.
  EXPECT_EQ(diamondSides, 4 * 3);  // the root, the intercept and the crossing of box 1
}

// The readout takes the position from VarX and VarY, so the test sets them as a mouse move would.
// Two pixels off in each direction is within reach of the mark; 20 pixels is not, and the plain
// coordinates return.
TEST(PointsTool, PointingAtAMarkNamesItsKindAndCoordinates) {
  MarkedFixture t;
  const PixelPos crossing = ToolToPixel(t.view, t.axis, 1, 0);
  const PixelPos near = ToolToWorld(t.view, t.axis, crossing.x + 2, crossing.y - 2);
  t.eval.VarX = near.x, t.eval.VarY = near.y;
  ASSERT_TRUE(ShowPointerReadout(t.view, t.axis, t.eval, t.readout));
  // The root of box 1 lies under the crossing too; the nearest mark wins, the first of equals.
  EXPECT_EQ(t.readout.Answer.substr(0, 5), "root ");
  const PixelPos away = ToolToWorld(t.view, t.axis, crossing.x + 20, crossing.y);
  t.eval.VarX = away.x, t.eval.VarY = away.y;
  ASSERT_TRUE(ShowPointerReadout(t.view, t.axis, t.eval, t.readout));
  EXPECT_EQ(t.readout.Answer.front(), '(');
}

// Three pixels beside the root the marker jumps to the root's own pixel and the answer names it.
// At 12 pixels it stays under the pointer.
TEST(PointsTool, TraceStopsOnAPointOfItsCurve) {
  MarkedFixture t;
  const double px = t.PixelX(1) + 3;  // within reach of the root of box 1
  t.eval.VarX = ToolToWorld(t.view, t.axis, px, 0).x;
  ASSERT_TRUE(TraceAt(t.equations, t.eval, t.view, t.axis, t.readout, px));
  EXPECT_EQ(t.readout.Answer, "root (1,0)");
  EXPECT_DOUBLE_EQ(t.readout.marker.Line5.X1, t.PixelX(1));
  const double further = t.PixelX(1) + 12;
  t.eval.VarX = ToolToWorld(t.view, t.axis, further, 0).x;
  ASSERT_TRUE(TraceAt(t.equations, t.eval, t.view, t.axis, t.readout, further));
  EXPECT_EQ(t.readout.Answer.front(), '(');
  EXPECT_DOUBLE_EQ(t.readout.marker.Line5.X1, further);
}

// Boxes count from 0 inside and from 1 in the text, and an otherBox of -1 is left out. A row ends
// in 1 for exact and 0 for approximate, and its 17 digits give back the same double: 0.1 is
// written 0.10000000000000001. The coordinate text puts its sign before 1.0000000001 but not
// before the whole values 0 and -3 of approximate points.
TEST(PointsTool, RowsGiveEveryDigitAndMarkWhatIsApproximate) {
  const PointOfInterest crossing{PointKind::Intersection, 0, 2, 0.1, -2.5, true};
  EXPECT_EQ(PointLine(crossing), "intersection,1+3,0.10000000000000001,-2.5,1");
  EXPECT_EQ(PointBoxesText(crossing), "1+3");
  const PointOfInterest touch{PointKind::Root, 4, -1, 1.0000000001, 0, false};
  EXPECT_EQ(PointLine(touch), "root,5,1.0000000001,0,0");
  EXPECT_EQ(PointCoordinateText(touch, 0), "\u22481.0000000001");
  EXPECT_EQ(PointCoordinateText(touch, 1), "0");
  EXPECT_EQ(PointReadoutText(touch), "root (~1.0000000001,0)");
  const PointOfInterest side{PointKind::VerticalTangent, 0, -1, -3, 1.0 / 3, false};
  EXPECT_EQ(PointCoordinateText(side, 0), "-3");
  EXPECT_EQ(PointCoordinateText(side, 1), "\u22480.333333333333333");
  EXPECT_EQ(PointKindCaption(PointKind::HorizontalTangent), "Horizontal tangent");
  EXPECT_EQ(PointLine({PointKind::Root, 0, -1, -0.0, 0, true}), "root,1,0,0,1");  // no "-0"
}

}  // namespace
}  // namespace curvella
