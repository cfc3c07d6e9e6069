/*
 * Follows a polygon from clicks to area and distances. PolygonAddVertex snaps each click to the
 * ticked table, PolygonClose adds the closing edge, fills the shape and returns the area text, and
 * DistancePick then measures between two points snapped to the outline. The vertices live in
 * ToolState and outlast the polygon tool, which is how the distance tool finds them, until a 2D
 * frame sets the count to zero. The geometry helpers are also tested on states filled by hand.
 */
#include "tools/polygon_tool.h"

#include <gtest/gtest.h>

#include "tools/start_view_fixture.h"
#include "tools/tool_switches.h"
#include "view/init_axis_param.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::StartViewFixture;

PolygonInputs Inputs(const StartViewFixture& t) { return {t.equations, t.view, t.axis}; }

// The square of the table (0,0) (4,0) (4,3) (0,3), clicked near its corners
// and closed by a double click near the last one.
struct SquareFixture : StartViewFixture {
  // Keeps the text returned by the close, since the clicking is over before a test body starts.
  std::optional<std::string> closed;
  SquareFixture() {
    // The table has to be ticked before the first click, because clicks snap to its points: (0.2,
    // -0.1) becomes (0, 0) and (3.9, 0.3) becomes (4, 0).
    TickTable({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    tools.PolygonToolOn = true;
    for (auto [x, y] : {std::pair{0.2, -0.1}, {3.9, 0.3}, {4.2, 2.8}, {0.1, 3.1}})
      EXPECT_EQ(PolygonAddVertex(tools, Inputs(*this), area, x, y), std::nullopt);
    closed = PolygonClose(tools, Inputs(*this), pens, area);
  }
};

TEST(PolygonTool, SnappedSquareHasArea12) {
  SquareFixture t;
  EXPECT_EQ(t.closed, "Total Area = 12");
  // Closing stores the first vertex again at the end, so four clicks give a count of 5 and slot 4
  // repeats slot 0.
  EXPECT_EQ(t.tools.PolygonVertexCount, 5);
  EXPECT_EQ(t.tools.PolygonPoints[4], (ToolPoint{0, 0}));
  EXPECT_FALSE(t.tools.PolygonToolOn);
  EXPECT_FALSE(t.tools.PolygonOpen);
  EXPECT_EQ(t.tools.HotMenuButton, 21);

  const auto fills = t.area.Of(DrawCall::Polygon);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].corners.size(), 5u);
  EXPECT_EQ(fills[0].layer, Layer::Persistent);
  // Three edges while clicking, the closing edge on the double click.
  EXPECT_EQ(t.area.Of(DrawCall::Line).size(), 4u);
}

TEST(PolygonTool, DistanceBetweenTwoPicksOnTheSquare) {
  SquareFixture t;
  t.tools.DistanceToolOn = true;
  // The click lies half a unit below the bottom edge and drops onto it at (2, 0).
  EXPECT_EQ(DistancePick(t.tools, Inputs(t), t.area, 2, -0.5), std::nullopt);
  EXPECT_EQ(t.tools.DistanceFirst, (ToolPoint{2, 0}));
  // (4.3, 1.5) moves to (4, 1.5) on the right edge; from (2, 0) that is the square root of 4 +
  // 2.25, or 2.5. The rubber band leaves the first point set, so the pick after it still has
  // something to measure from.
  EXPECT_EQ(DistanceRubberBand(t.tools, Inputs(t), t.area, 4.3, 1.5), "Distance = 2.5");

  EXPECT_EQ(DistancePick(t.tools, Inputs(t), t.area, 4.3, 1.5), "Distance = 2.5");
  EXPECT_EQ(t.tools.DistanceSecond, (ToolPoint{4, 1.5}));
  EXPECT_FALSE(t.tools.DistanceToolOn);
  EXPECT_FALSE(t.tools.DistanceFirstSet);
  const DrawCall& last = t.area.calls.back();
  EXPECT_EQ(last.kind, DrawCall::Line);
  EXPECT_EQ(last.colour, MakeColour(255, 0, 0));
  EXPECT_EQ(last.layer, Layer::Persistent);
}

// Drawing the 2D axes anywhere (main area, Axis Setup preview) forgets the
// polygon; a 3D frame keeps it. The distance tool needs a polygon.
TEST(PolygonTool, A2DFrameEmptiesThePolygonAnd3DFrameKeepsIt) {
  SquareFixture t;
  testing::RecordingSurface other(300, 200);
  float height = 0, width = 0;
  InitAxisParam(t.viewSlice(), other, true, height, width);
  Faults faults;
  DistanceButton(t.tools, t.view, t.area, faults);
  EXPECT_TRUE(t.tools.DistanceToolOn);
  EXPECT_EQ(t.tools.PolygonVertexCount, 5);

  t.tools.DistanceToolOn = false;
  // Both are passed by reference, so they go back to 0 to let the 2D frame start from the same
  // values as the 3D one.
  height = width = 0;
  InitAxisParam(t.viewSlice(), other, false, height, width);
  DistanceButton(t.tools, t.view, t.area, faults);
  // The list has gathered the faults of both button presses, so a single message also proves that
  // the press after the 3D frame raised none.
  ShowFaults(t.prompts, faults);
  EXPECT_FALSE(t.tools.DistanceToolOn);
  EXPECT_EQ(t.tools.PolygonVertexCount, 0);
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Operation");

  t.tools.PolygonToolOn = true;
  EXPECT_EQ(PolygonAddVertex(t.tools, Inputs(t), t.area, 1, 1), std::nullopt);
  EXPECT_EQ(t.tools.PolygonVertexCount, 1) << "a new polygon starts after the frame";
}

TEST(PolygonArea, SameForBothWindingOrders) {
  ToolState tools;
  // A signed shoelace sum gives 12 for this order and -12 for the reversed one, so the sign must
  // be dropped.
  const std::vector<ToolPoint> ccw{{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  for (bool reversed : {false, true}) {
    tools.PolygonVertexCount = 4;
    for (int i = 0; i < 4; ++i) tools.PolygonPoints[i] = ccw[reversed ? 3 - i : i];
    EXPECT_DOUBLE_EQ(PolygonArea(tools), 12);
  }
}

TEST(NearestPolygonPoint, ZeroLengthEdgeNeverWins) {
  ToolState tools;
  tools.PolygonVertexCount = 3;
  tools.PolygonPoints[0] = {0, 0};
  tools.PolygonPoints[1] = {0, 0};
  tools.PolygonPoints[2] = {4, 0};
  // The edge between slots 0 and 1 has no length and is out of play; on the edge along the x axis,
  // (-1, 0.5) is clamped to the end (0, 0).
  EXPECT_EQ(NearestPolygonPoint(tools, {-1, 0.5}), (ToolPoint{0, 0}));
  EXPECT_EQ(NearestPolygonPoint(tools, {3, 2}), (ToolPoint{3, 0}));
  // Projecting onto an edge without length would divide by zero, so the answer is a point too far
  // away to win the comparison of distances.
  EXPECT_EQ(ClosestPointOnSegment({1, 1}, {2, 2}, {2, 2}), FarPoint);
  tools.PolygonVertexCount = 0;
  // An empty polygon yields the origin, which looks like a real point, so a caller has to check
  // the count to tell them apart.
  EXPECT_EQ(NearestPolygonPoint(tools, {3, 2}), (ToolPoint{0, 0}));
}

TEST(NearestTablePoint, FirstNearestOfTheFirstTickedTable) {
  StartViewFixture t;
  // With no table ticked the click comes back unchanged; a ticked table without points does the
  // same below.
  EXPECT_EQ(NearestTablePoint(t.equations, 1.2, 3.4), (ToolPoint{1.2, 3.4}));
  t.TickTable({{0, 0}, {2, 0}, {2, 0}});
  // (2, 0) is 0.9 away and (0, 0) is 1.1 away.
  EXPECT_EQ(NearestTablePoint(t.equations, 1.1, 0), (ToolPoint{2, 0}));
  t.TickTable({});
  EXPECT_EQ(NearestTablePoint(t.equations, 1.2, 3.4), (ToolPoint{1.2, 3.4}));
}

TEST(PolygonTool, ClicksPastOneHundredVerticesAreRefused) {
  StartViewFixture t;
  t.tools.PolygonToolOn = true;
  // No table is ticked here, so the clicks stay where they are and form a zigzag (0, 0), (1, 1),
  // (2, 0) and so on.
  for (int i = 0; i < MaxPolygonVertices; ++i)
    ASSERT_EQ(PolygonAddVertex(t.tools, Inputs(t), t.area, i, i % 2), std::nullopt);
  // A refused click returns a text where an accepted one returns nullopt.
  EXPECT_TRUE(PolygonAddVertex(t.tools, Inputs(t), t.area, -1, -1).has_value());
  EXPECT_EQ(t.tools.PolygonVertexCount, MaxPolygonVertices);
  EXPECT_TRUE(PolygonClose(t.tools, Inputs(t), t.pens, t.area).has_value());
  // There is one slot more than clicks allowed, so a full polygon still has room for the closing
  // copy of (0, 0) in slot 100.
  EXPECT_EQ(t.tools.PolygonVertexCount, PolygonPointSlots);
  EXPECT_EQ(t.tools.PolygonPoints[100], (ToolPoint{0, 0}));
}

}  // namespace
}  // namespace curvella
