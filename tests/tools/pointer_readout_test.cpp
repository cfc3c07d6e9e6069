#include "tools/pointer_readout.h"

#include <gtest/gtest.h>

#include "support/workspace_fixture.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

using testing::TestWorkspace;

void PointAt(TestWorkspace& t, double px, double py) {
  const PixelPos w = PixelToWorld2D(t.ws.view, ViewCenterOf(t.ws.axis), px, py);
  t.ws.eval.VarX = w.x;
  t.ws.eval.VarY = w.y;
}

TEST(Readout, TheCentrePixelShowsTheAxisCentre) {
  TestWorkspace t;
  t.ws.axis.centerX = "2";
  t.ws.axis.centerY = "3";
  PointAt(t, 300, 200);
  ASSERT_TRUE(ShowReadout(t.ws.view, t.ws.eval, t.ws.readout));
  EXPECT_EQ(t.ws.readout.Answer, "(2,3)");
}

TEST(Readout, UnequalDivisionsReadTheRowsOwnY) {
  TestWorkspace t;
  t.ws.view.DivPixelsY = 20;
  t.ws.view.UnitY = 0.5;
  PointAt(t, 300 + 33.6, 200 - 50);  // one x division, 2.5 y divisions
  ASSERT_TRUE(ShowReadout(t.ws.view, t.ws.eval, t.ws.readout));
  EXPECT_EQ(t.ws.readout.Answer, "(1,1.25)");
}

TEST(Readout, ACoordinateTooLargeToRoundLeavesTheLabel) {
  TestWorkspace t;
  t.ws.eval.VarX = 1e30;
  EXPECT_FALSE(ShowReadout(t.ws.view, t.ws.eval, t.ws.readout));
  EXPECT_EQ(t.ws.readout.Answer, "(0,0)");
}

TEST(Trace, RidesTheFirstTickedGraph) {
  TestWorkspace t;
  ASSERT_TRUE(t.Compile("y=x*2"));
  PointAt(t, 300 + 33.6, 0);
  ASSERT_TRUE(TraceAt(t.ws.equations, t.ws.eval, t.ws.view, t.ws.axis, t.ws.readout, 300 + 33.6));
  EXPECT_EQ(t.ws.readout.Answer, "(1,2)");
  const TraceMarker& m = t.ws.readout.marker;
  EXPECT_DOUBLE_EQ(m.Shape8.Left, 333.6 - 8.5);
  EXPECT_DOUBLE_EQ(m.Shape8.Top, 200 - 67.2 - 8.5);
  EXPECT_EQ(m.Shape8.Width, 17);
  EXPECT_EQ(m.Line5, (LineShape{333.6, m.Shape8.Top - 0.2, 333.6, m.Shape8.Top + 17.2, true}));
  EXPECT_DOUBLE_EQ(m.Line8.X1, m.Shape8.Left - 0.2);
  EXPECT_DOUBLE_EQ(m.Line8.X2, m.Shape8.Left + 17.2);
  EXPECT_DOUBLE_EQ(m.Line8.Y1, 132.8);
  EXPECT_EQ(m.Line8.Y2, m.Line8.Y1);
}

TEST(Trace, OutsideTheVisibleRangeNothingChanges) {
  TestWorkspace t;
  ASSERT_TRUE(t.Compile("y=x"));
  t.ws.readout.Answer = "(4,4)";
  PointAt(t, 300 - 5 * 33.6 - 1, 200);  // left of the plotted x minimum -5
  ASSERT_TRUE(TraceAt(t.ws.equations, t.ws.eval, t.ws.view, t.ws.axis, t.ws.readout, 0));
  EXPECT_EQ(t.ws.readout.Answer, "(4,4)");
  EXPECT_FALSE(t.ws.readout.marker.Shape8.Visible);

  PointAt(t, 300 - 5 * 33.6, 200);  // the minimum itself is inside
  ASSERT_TRUE(TraceAt(t.ws.equations, t.ws.eval, t.ws.view, t.ws.axis, t.ws.readout, 300 - 5 * 33.6));
  EXPECT_EQ(t.ws.readout.Answer, "(-5,-5)");
}

TEST(Trace, AnImplicitEquationRunsAlongYZero) {
  TestWorkspace t;
  ASSERT_TRUE(t.Compile("x^2+y^2=4"));
  ASSERT_EQ(t.Slot().EqType, 2);
  PointAt(t, 320, 100);
  ASSERT_TRUE(TraceAt(t.ws.equations, t.ws.eval, t.ws.view, t.ws.axis, t.ws.readout, 320));
  EXPECT_DOUBLE_EQ(t.ws.readout.marker.Line8.Y1, 200);
}

TEST(Trace, WithoutATickedEquationNothingChanges) {
  TestWorkspace t;
  t.ws.equations.boxes[0].ticked = false;
  PointAt(t, 310, 200);
  ASSERT_TRUE(TraceAt(t.ws.equations, t.ws.eval, t.ws.view, t.ws.axis, t.ws.readout, 310));
  EXPECT_EQ(t.ws.readout.Answer, "(0,0)");
}

}  // namespace
}  // namespace curvella
