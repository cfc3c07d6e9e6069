/*
 * Feeds mouse events to the 2D and 3D area pointers and checks what reaches the zoom band, the
 * view, the readout and the tools. RecordingHooks stands in for the window: the readout and the
 * trace do their real work on the fixture, while the other calls are only listed, so a test can
 * compare both which calls came and in what order. PointerFixture joins the 2D pointer to that
 * state and to a recording surface.
 */
#include "tools/draw_box_pointer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/recording_surface.h"
#include "support/tools_fixture.h"
#include "tools/draw_box_3d_pointer.h"
#include "tools/pointer_readout.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::RecordingSurface;
using testing::ToolsFixture;

// The readout and the trace run on the fixture's state, as the window's
// tool controller runs them.
struct RecordingHooks : PointerWindowHooks, ToolPointerHooks {
  // The fixture may be left out, as the 3D test does, only while neither the readout nor the trace
  // is asked for: both dereference state without a check.
  explicit RecordingHooks(ToolsFixture* fixture = nullptr) : state(fixture) {}
  bool PointerReadout() override { return ShowReadout(state->view, state->eval, state->readout); }
  bool PointerTrace(double px) override {
    return TraceAt(state->equations, state->eval, state->view, state->axis, state->readout, px);
  }
  void PointerOverArea(double, double) override { calls.push_back("over"); }
  void RestoreHotMenuButton() override { calls.push_back("hot"); }
  void ShowDrawSheetMenu(double x, double y) override { Add("menu", x, y); }
  void WindowZoomStarted() override { calls.push_back("zoom"); }
  void OpenAxisSetup3D(double x, double y) override { Add("setup3d", x, y); }
  void PolygonMove(double x, double y) override { Add("polygonMove", x, y); }
  void DistanceMove(double x, double y) override { Add("distanceMove", x, y); }
  void DistanceUp(double x, double y) override { Add("distanceUp", x, y); }
  void SlopeUp(double px) override { Add("slope", px, 0); }
  void PolygonClick(double x, double y) override { Add("click", x, y); }
  void PolygonDoubleClick() override { calls.push_back("close"); }

  // Rounding to whole numbers keeps the expected texts short and free of floating-point noise: a
  // menu at Px(3) = 400.8 and Py(-1) = 233.6 is listed as "menu 401,234".
  void Add(const std::string& what, double x, double y) {
    calls.push_back(what + " " + std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)));
  }
  ToolsFixture* state;
  std::vector<std::string> calls;
};

// The pointer holds on to the members above it, so it has to stay the last one declared. The hooks
// go in twice because one object serves both hook interfaces.
struct PointerFixture {
  ToolsFixture t;
  RecordingSurface area;
  RecordingHooks hooks{&t};
  DrawBoxPointer pointer{t.viewSlice(), t.eval, t.tools, t.draw, t.readout, [this]() -> Surface& { return area; },
                         hooks,         hooks};
};

// One division of the default view is 33.6 pixels.
constexpr double Px(double x) { return 300 + 33.6 * x; }
// Pixels count downwards, hence the minus: Py(-1) is 233.6, below the centre at 200.
constexpr double Py(double y) { return 200 - 33.6 * y; }

TEST(DrawBoxPointer, MoveShowsTheReadoutAndIsIgnoredWhileDrawing) {
  PointerFixture f;
  f.pointer.MouseMove(0, Px(2), Py(-1));
  EXPECT_EQ(f.t.readout.Answer, "(2,-1)");
  EXPECT_EQ(f.hooks.calls, (std::vector<std::string>{"over", "hot"}));
  // The second move aims at another point, so a readout that still ran during the pass would
  // change the answer.
  f.t.draw.pass = PassState::Drawing;
  f.pointer.MouseMove(0, Px(1), Py(1));
  EXPECT_EQ(f.t.readout.Answer, "(2,-1)");
  EXPECT_EQ(f.hooks.calls.size(), 2u);
}

TEST(DrawBoxPointer, LeftDragLaysTheBandOnTheOverlayUnlessThePolygonToolIsOn) {
  PointerFixture f;
  f.pointer.MouseDown(LeftButton, 100, 100);
  f.pointer.MouseMove(LeftButton, 140, 130);
  EXPECT_EQ(f.t.zoom.ZoomBox, (ShapeRect{100, 100, 40, 30, true}));
  const auto lines = f.area.Of(DrawCall::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].layer, Layer::Overlay);
  // The band is drawn on the overlay, but the surface must be handed back on the persistent layer,
  // or later drawing would land on the overlay.
  EXPECT_EQ(f.area.CurrentLayer(), Layer::Persistent);

  // A band that still followed the mouse would now be 80 wide; 40 shows that the move left it
  // alone.
  f.t.tools.PolygonToolOn = true;
  f.pointer.MouseMove(LeftButton, 180, 180);
  EXPECT_EQ(f.t.zoom.ZoomBox.Width, 40);
}

TEST(DrawBoxPointer, MovesReachTheOpenPolygonAndTheDistanceBand) {
  PointerFixture f;
  f.t.tools.PolygonOpen = true;
  f.t.tools.DistanceToolOn = true;
  f.t.tools.DistanceFirstSet = true;
  f.pointer.MouseMove(0, Px(1), Py(2));
  EXPECT_EQ(f.hooks.calls, (std::vector<std::string>{"over", "polygonMove 1,2", "distanceMove 1,2", "hot"}));
}

// The band starts where the right button went down and is laid by the move with the left one held.
// That gives the release a band to zoom to and also a right button for the menu. The distance tool
// gets world units, the menu and the slope tool get pixels.
TEST(DrawBoxPointer, ReleaseOrderDistanceWindowZoomMenuSlope) {
  PointerFixture f;
  f.t.tools.DistanceToolOn = true;
  f.t.tools.SlopeOn = true;
  f.t.zoom.WindowZoomPending = true;
  f.pointer.MouseDown(RightButton, Px(1), Py(1));
  f.pointer.MouseMove(LeftButton, Px(3), Py(-1));
  // The move has listed calls of its own; only those of the release are compared.
  f.hooks.calls.clear();
  f.pointer.MouseUp(RightButton, Px(3), Py(-1));
  EXPECT_EQ(f.hooks.calls, (std::vector<std::string>{"distanceUp 3,-1", "zoom", "menu 401,234", "slope 401,0"}));
  EXPECT_FALSE(f.t.zoom.WindowZoomPending);
  EXPECT_LT(f.t.view.ZoomScale, 1);
}

// Without a move between press and release there is no band: the scale stays 1 and no zoom is
// announced, yet the request is dropped, so it cannot catch a later drag.
TEST(DrawBoxPointer, PendingZoomWithoutABandOnlyClearsTheRequest) {
  PointerFixture f;
  f.t.zoom.WindowZoomPending = true;
  f.pointer.MouseDown(LeftButton, 100, 100);
  f.pointer.MouseUp(LeftButton, 100, 100);
  EXPECT_FALSE(f.t.zoom.WindowZoomPending);
  EXPECT_EQ(f.t.view.ZoomScale, 1);
  EXPECT_TRUE(f.hooks.calls.empty());
}

TEST(DrawBoxPointer, ClicksReachThePolygonToolOnlyWhenItIsOn) {
  PointerFixture f;
  f.pointer.MouseDown(LeftButton, Px(1), Py(1));
  f.pointer.MouseUp(LeftButton, Px(2), Py(1));
  f.pointer.Click();
  f.pointer.DoubleClick();
  EXPECT_TRUE(f.hooks.calls.empty());
  f.t.tools.PolygonToolOn = true;
  f.pointer.Click();
  f.pointer.DoubleClick();
  // A click carries no position of its own; it reports (2,1), where the button was released, not
  // (1,1), where it was pressed.
  EXPECT_EQ(f.hooks.calls, (std::vector<std::string>{"click 2,1", "close"}));
}

// The hooks have no fixture here, so the 3D pointer must get by without readout and trace. Its
// band lives in ZoomBox3D, and the 2D band has to stay hidden throughout.
TEST(DrawBox3DPointer, DragZoomsWhenPendingAndDoubleClickOpensSetup) {
  ToolsFixture t;
  t.view.View3D = true;
  RecordingSurface area;
  RecordingHooks hooks;
  DrawBox3DPointer pointer{t.viewSlice(), t.tools.DragRect, t.draw, [&]() -> Surface& { return area; }, hooks};
  pointer.MouseDown(LeftButton, 200, 150);
  pointer.MouseMove(LeftButton | RightButton, 260, 190);
  EXPECT_FALSE(t.zoom.ZoomBox3D.Visible);  // only the left button lays the band
  pointer.MouseMove(LeftButton, 260, 190);
  EXPECT_EQ(t.zoom.ZoomBox3D, (ShapeRect{200, 150, 60, 40, true}));
  EXPECT_FALSE(t.zoom.ZoomBox.Visible);
  t.zoom.WindowZoomPending = true;
  pointer.MouseUp(RightButton, 260, 190);
  EXPECT_EQ(t.view.ZoomScale, 60.0 / 168 / 2);
  pointer.DoubleClick();
  // Both moves are listed, even the one that laid no band. The setup opens at the press point
  // (200,150), not at the release.
  EXPECT_EQ(hooks.calls, (std::vector<std::string>{"over", "over", "zoom", "menu 260,190", "setup3d 200,150"}));
}

}  // namespace
}  // namespace curvella
