/*
 * Checks the coordinate label and the trace marker for a pointer at known pixels of a 2D view
 * centred on pixel (300, 200). PointAt leaves the world position in the evaluator, ShowReadout
 * turns it into the label, and TraceAt puts label and marker on the ticked graph. The position
 * therefore has to be set before either is called.
 */
#include "tools/pointer_readout.h"

#include <gtest/gtest.h>

#include "support/tools_fixture.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

using testing::ToolsFixture;

// Stands in for a mouse move: VarX and VarY get the world position of pixel (px, py), using the
// current axis centre, so a changed centre has to be set first.
void PointAt(ToolsFixture& t, double px, double py) {
  const PixelPos w = PixelToWorld2D(t.view, ViewCenterOf(t.axis), px, py);
  t.eval.VarX = w.x;
  t.eval.VarY = w.y;
}

TEST(Readout, TheCentrePixelShowsTheAxisCentre) {
  ToolsFixture t;
  t.axis.centerX = "2";
  t.axis.centerY = "3";
  PointAt(t, 300, 200);
  ASSERT_TRUE(ShowReadout(t.view, t.eval, t.readout));
  EXPECT_EQ(t.readout.Answer, "(2,3)");
}

TEST(Readout, UnequalDivisionsReadTheRowsOwnY) {
  ToolsFixture t;
  // Fifty pixels up are 50 / 20 = 2.5 divisions, which at 0.5 units each make 1.25.
  t.view.DivPixelsY = 20;
  t.view.UnitY = 0.5;
  PointAt(t, 300 + 33.6, 200 - 50);  // one x division, 2.5 y divisions
  ASSERT_TRUE(ShowReadout(t.view, t.eval, t.readout));
  EXPECT_EQ(t.readout.Answer, "(1,1.25)");
}

TEST(Readout, ACoordinateTooLargeToRoundLeavesTheLabel) {
  ToolsFixture t;
  t.eval.VarX = 1e30;
  EXPECT_FALSE(ShowReadout(t.view, t.eval, t.readout));
  EXPECT_EQ(t.readout.Answer, "(0,0)");
}

TEST(Trace, RidesTheFirstTickedGraph) {
  ToolsFixture t;
  ASSERT_TRUE(t.Compile("y=x*2"));
  // Row 0 would read as y = 200 / 33.6, about 5.95, so the 2 in the label can only come from the
  // graph.
  PointAt(t, 300 + 33.6, 0);
  ASSERT_TRUE(TraceAt(t.equations, t.eval, t.view, t.axis, t.readout, 300 + 33.6));
  EXPECT_EQ(t.readout.Answer, "(1,2)");
  const TraceMarker& m = t.readout.marker;
  EXPECT_DOUBLE_EQ(m.Shape8.Left, 333.6 - 8.5);
  // y = 2 lies 2 * 33.6 = 67.2 pixels above row 200, at 132.8; the circle, 17 pixels across,
  // starts 8.5 before that.
  EXPECT_DOUBLE_EQ(m.Shape8.Top, 200 - 67.2 - 8.5);
  EXPECT_EQ(m.Shape8.Width, 17);
  // The lines of the cross stick out 0.2 pixels beyond the circle at both ends.
  EXPECT_EQ(m.Line5, (LineShape{333.6, m.Shape8.Top - 0.2, 333.6, m.Shape8.Top + 17.2, true}));
  EXPECT_DOUBLE_EQ(m.Line8.X1, m.Shape8.Left - 0.2);
  EXPECT_DOUBLE_EQ(m.Line8.X2, m.Shape8.Left + 17.2);
  EXPECT_DOUBLE_EQ(m.Line8.Y1, 132.8);
  EXPECT_EQ(m.Line8.Y2, m.Line8.Y1);
}

TEST(Trace, OutsideTheVisibleRangeNothingChanges) {
  ToolsFixture t;
  ASSERT_TRUE(t.Compile("y=x"));
  t.readout.Answer = "(4,4)";
  // Five divisions of 33.6 put the minimum at pixel 132, so this is one pixel outside. TraceAt
  // still returns true, as being out of range is no failure.
  PointAt(t, 300 - 5 * 33.6 - 1, 200);  // left of the plotted x minimum -5
  ASSERT_TRUE(TraceAt(t.equations, t.eval, t.view, t.axis, t.readout, 0));
  EXPECT_EQ(t.readout.Answer, "(4,4)");
  EXPECT_FALSE(t.readout.marker.Shape8.Visible);

  PointAt(t, 300 - 5 * 33.6, 200);  // the minimum itself is inside
  ASSERT_TRUE(TraceAt(t.equations, t.eval, t.view, t.axis, t.readout, 300 - 5 * 33.6));
  EXPECT_EQ(t.readout.Answer, "(-5,-5)");
}

TEST(Trace, AnImplicitEquationRunsAlongYZero) {
  ToolsFixture t;
  ASSERT_TRUE(t.Compile("x^2+y^2=4"));
  ASSERT_EQ(t.Slot().EqType, 2);
  PointAt(t, 320, 100);
  ASSERT_TRUE(TraceAt(t.equations, t.eval, t.view, t.axis, t.readout, 320));
  // Row 200 is y = 0; the circle equation has no single y for an x, so the marker stays on that
  // row.
  EXPECT_DOUBLE_EQ(t.readout.marker.Line8.Y1, 200);
}

TEST(Trace, WithoutATickedEquationNothingChanges) {
  ToolsFixture t;
  t.equations.boxes[0].ticked = false;
  PointAt(t, 310, 200);
  ASSERT_TRUE(TraceAt(t.equations, t.eval, t.view, t.axis, t.readout, 310));
  EXPECT_EQ(t.readout.Answer, "(0,0)");
}

}  // namespace
}  // namespace curvella
