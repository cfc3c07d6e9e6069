/*
 * Checks what the zoom commands do to the view before the animation plays. Zooming in or out
 * changes ZoomScale at once and leaves timer flags and two shapes for the animation to run from. A
 * window zoom works from a drag rectangle and a band; it derives the new scale from the box
 * height, moves the axis centre texts to the box centre and then uses up the band. The button
 * wrapper decides between zooming, arming WindowZoomPending and reporting a fault.
 */
#include "tools/zoom_commands.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/numbers.h"
#include "plot/draw_driver.h"
#include "support/recording_surface.h"
#include "support/tools_fixture.h"
#include "tools/polygon_tool.h"
#include "view/mapping.h"
#include "view/view_center.h"

namespace curvella {
namespace {

using testing::RecordingSurface;
using testing::ToolsFixture;

// The default view is the 600 x 400 area: +-8 divisions of 33.6 pixels
// across, +-5 up and down.
TEST(ZoomIn, TwiceQuartersTheScaleAndTheVisibleRange) {
  ToolsFixture t;
  ZoomIn(t.viewSlice(), t.draw);
  ZoomIn(t.viewSlice(), t.draw);
  // 1 halves to 0.5 and then 0.25, and 8 divisions x 0.25 leaves 2 on either side.
  EXPECT_EQ(t.view.ZoomScale, 0.25);
  EXPECT_EQ(t.view.PrevZoomScale, 0.5);
  const VisibleRange r = VisibleRangeOf(t.view, {});
  EXPECT_DOUBLE_EQ(r.xMin, -2);
  EXPECT_DOUBLE_EQ(r.xMax, 2);
}

TEST(ZoomIn, StopsDrawingAndStartsTheBlinkWithBothShapes) {
  ToolsFixture t;
  ZoomAnimation& a = t.zoom.animation;
  // Timers left running by an earlier zoom must be cleared, or two stages would change the same
  // shapes.
  a.Timer1 = a.Timer3 = true;
  ZoomIn(t.viewSlice(), t.draw);
  EXPECT_TRUE(t.draw.StopDrawing);
  EXPECT_FALSE(a.Timer1 || a.Timer3);
  EXPECT_TRUE(a.Timer2);
  EXPECT_EQ(a.Timer2Tag, BlinkNext::Grow);
  // Height 2 x 168 / 2, aspect 268.8 / 168 = 1.6.
  EXPECT_EQ(a.Inner, (ShapeRect{300 - 134.4, 200 - 84, 268.8, 168, true}));
  EXPECT_DOUBLE_EQ(a.Outer.Width, 275.8);
  EXPECT_DOUBLE_EQ(a.Outer.Height, 175);
  // The outer frame is 7 larger than the inner one in both directions and sits one pixel further
  // left than centred, but not further up.
  EXPECT_DOUBLE_EQ(a.Outer.Left, 300 - 275.8 / 2 - 1);
  EXPECT_DOUBLE_EQ(a.Outer.Top, 200 - 87.5);
}

TEST(ZoomOut, AfterZoomInRestoresTheScaleButNotThePreviousScale) {
  ToolsFixture t;
  ZoomIn(t.viewSlice(), t.draw);
  ZoomOut(t.viewSlice(), t.draw);
  EXPECT_EQ(t.view.ZoomScale, 1);
  // Only zooming in recorded a previous scale here: had zooming out done so too, this would be
  // 0.5.
  EXPECT_EQ(t.view.PrevZoomScale, 1);
  const ZoomAnimation& a = t.zoom.animation;
  EXPECT_EQ(a.Timer2Tag, BlinkNext::Shrink);
  EXPECT_DOUBLE_EQ(a.Outer.Height, 336 + 7.6);
  EXPECT_DOUBLE_EQ(a.Outer.Top, 200 - (336 + 7.6) / 2);
}

TEST(ZoomSetupFactors, DivideAndMultiplyTheScale) {
  ToolsFixture t;
  t.view.ZoomInFactor = 3;
  t.view.ZoomOutFactor = 1.5;
  ZoomIn(t.viewSlice(), t.draw);
  EXPECT_DOUBLE_EQ(t.view.ZoomScale, 1.0 / 3);
  ZoomOut(t.viewSlice(), t.draw);
  EXPECT_DOUBLE_EQ(t.view.ZoomScale, 0.5);
}

// Fills the drag rectangle, ordered x1, x2, y1, y2, and the bands for both 2D and 3D, so the same
// helper serves either view.
void DragBox(ToolsFixture& t, double x1, double y1, double x2, double y2) {
  t.tools.DragRect = {x1, x2, y1, y2};
  t.zoom.ZoomBox = RubberBand(x1, y1, x2, y2);
  t.zoom.ZoomBox3D = t.zoom.ZoomBox;
}

TEST(WindowZoom, HeightIsTheLargerOfWidthOverAspectAndHeight) {
  ToolsFixture t;
  DragBox(t, 400, 100, 500, 120);  // 100 x 20, aspect 1.6
  ASSERT_TRUE(WindowZoom(t.viewSlice(), t.tools.DragRect));
  // At aspect 1.6 a width of 100 needs a height of 62.5, more than the 20 dragged. The scale is
  // that height over the full 2 x 168.
  EXPECT_DOUBLE_EQ(t.view.ZoomScale, 62.5 / 168 / 2);
  EXPECT_EQ(t.view.PrevZoomScale, 1);
  const ZoomAnimation& a = t.zoom.animation;
  EXPECT_TRUE(a.Timer4);
  EXPECT_FALSE(a.Timer2);
  EXPECT_EQ(a.Inner, (ShapeRect{450 - 50, 110 - 31.25, 100, 62.5, true}));
  EXPECT_EQ(a.Outer, (ShapeRect{396, 110 - 31.25 - 4, 107, 69.5, true}));
  EXPECT_FALSE(t.zoom.ZoomBox.Visible);
  EXPECT_EQ(t.zoom.ZoomBox.Width, 0);
  EXPECT_FALSE(WindowZoom(t.viewSlice(), t.tools.DragRect));  // the band is gone
}

TEST(WindowZoom, CentresOnTheBoxWithUnequalDivisions) {
  ToolsFixture t;
  ViewState& v = t.view;
  v.DivPixelsY = 20;
  v.UnitY = 2;
  v.ZoomScale = 0.5;
  t.axis.centerX = "1";
  t.axis.centerY = "-3";
  // The zoom overwrites both scale and centre, so the box centre has to be mapped with copies
  // taken before it.
  const ViewState before = v;
  const WorldPoint3 oldCentre = ViewCenterOf(t.axis);
  DragBox(t, 410, 60, 470, 90);
  ASSERT_TRUE(WindowZoom(t.viewSlice(), t.tools.DragRect));
  const PixelPos boxCentre = PixelToWorld2D(before, oldCentre, 440, 75);
  const WorldPoint3 c = ViewCenterOf(t.axis);
  // The centre starts at 1 and the box centre lies 140 pixels right of the middle: 1 + 140 / 33.6
  // x 0.5 = 3.0833. The tolerance covers the rounding.
  EXPECT_NEAR(c.x, boxCentre.x, 1e-4);
  EXPECT_NEAR(c.y, boxCentre.y, 1e-4);
  // The new centre is rounded to the view.
  EXPECT_EQ(t.axis.centerX, "3.0833");
}

TEST(WindowZoom, In3DTheBoxCentreProjectsOntoItsPixel) {
  ToolsFixture t;
  ViewState& v = t.view;
  v.View3D = true;
  v.HalfAxisY = 180;
  v.DivPixelsY = 25;
  v.RealWorldAxis = true;  // the simple model's directions are used anyway
  const ViewState before = v;
  DragBox(t, 250, 260, 290, 300);
  ASSERT_TRUE(WindowZoom(t.viewSlice(), t.tools.DragRect));
  EXPECT_DOUBLE_EQ(v.ZoomScale, 40.0 / 180 / 2);
  const WorldPoint3 c = ViewCenterOf(t.axis);
  ViewState simple = before;
  simple.RealWorldAxis = false;
  // A pixel fixes only two coordinates, so the point is taken at z = 0, and the centre's z text
  // must be 0 as well.
  const PixelPos p = Project3D(simple, c.x, c.y, 0);
  EXPECT_NEAR(p.x, 270, 0.05);
  EXPECT_NEAR(p.y, 280, 0.05);
  EXPECT_EQ(t.axis.centerZ, "0");
}

TEST(WindowZoomButton, WithoutASelectionShowsTheMessage) {
  ToolsFixture t;
  t.zoom.ZoomBox = {10, 10, 30, 0.04, false};  // rounds to no height
  Faults faults;
  // The button only collects the fault; the prompt appears when ShowFaults is called.
  EXPECT_EQ(WindowZoomButton(t.viewSlice(), t.tools.DragRect, faults), WindowZoomPress::NoSelection);
  ShowFaults(t.prompts, faults);
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text,
            "You must first select a section of graph by draging mouse while pressing its left button.");
  EXPECT_EQ(t.prompts.messages[0].buttons, PromptButtons::Ok);
  EXPECT_FALSE(t.zoom.WindowZoomPending);
  EXPECT_EQ(t.view.ZoomScale, 1);
}

TEST(WindowZoomButton, AHiddenBandArmsAndAVisibleOneZooms) {
  ToolsFixture t;
  DragBox(t, 100, 100, 160, 140);
  t.zoom.ZoomBox.Visible = false;
  Faults faults;
  // A band that has a size but is hidden only arms the zoom; the scale stays as it is.
  EXPECT_EQ(WindowZoomButton(t.viewSlice(), t.tools.DragRect, faults), WindowZoomPress::Armed);
  EXPECT_TRUE(t.zoom.WindowZoomPending);
  EXPECT_EQ(t.view.ZoomScale, 1);

  t.zoom.WindowZoomPending = false;
  t.zoom.ZoomBox.Visible = true;
  EXPECT_EQ(WindowZoomButton(t.viewSlice(), t.tools.DragRect, faults), WindowZoomPress::Zoomed);
  EXPECT_LT(t.view.ZoomScale, 1);
  EXPECT_TRUE(faults.empty());
}

TEST(ClearCommand, FramesOnlyTheAreaOfTheSelectedTab) {
  ToolsFixture t;
  RecordingSurface a2, a3;
  t.tools.PolygonVertexCount = 4;
  t.zoom.ZoomBox.Visible = true;
  // The last argument picks the surface: false clears the first, true the second.
  ClearCommand(t.viewSlice(), {&a2, &a3}, false);
  EXPECT_FALSE(a2.Of(testing::DrawCall::Clear).empty());
  EXPECT_TRUE(a3.calls.empty());
  EXPECT_FALSE(t.zoom.ZoomBox.Visible);
  ForgetPolygonAfterRedraw(t.tools, t.view);
  EXPECT_EQ(t.tools.PolygonVertexCount, 0);
  ClearCommand(t.viewSlice(), {&a2, &a3}, true);
  EXPECT_FALSE(a3.Of(testing::DrawCall::Clear).empty());
}

struct BandCase {
  const char* name;
  double x, y;
  ShapeRect band;
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class RubberBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(RubberBandTest, FollowsTheDrag) {
  const BandCase& c = GetParam();
  const ShapeRect r = RubberBand(100, 50, c.x, c.y);
  EXPECT_DOUBLE_EQ(r.Left, c.band.Left);
  EXPECT_DOUBLE_EQ(r.Top, c.band.Top);
  // UpAndLeft: the corner moves to the pointer and the size gains 0.05, so 100 - 90 gives 10.05.
  // The tolerance is for differences such as 100.1 - 100, which is not exactly 0.1.
  EXPECT_NEAR(r.Width, c.band.Width, 1e-12);
  EXPECT_NEAR(r.Height, c.band.Height, 1e-12);
  EXPECT_EQ(r.Visible, c.band.Visible);
}

INSTANTIATE_TEST_SUITE_P(Drags, RubberBandTest,
                         ::testing::Values(BandCase{"OnePixelRightAndDown", 101, 51, {100, 50, 1, 1, true}},
                                           BandCase{"SameColumn", 100, 80, {100, 50, 0, 30, false}},
                                           BandCase{"SameRow", 130, 50, {100, 50, 30, 0, false}},
                                           BandCase{"UpAndLeft", 90, 40, {90, 40, 10.05, 10.05, true}},
                                           BandCase{"TenthOfAPixel", 100.1, 50.5, {100, 50, 0.1, 0.5, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
