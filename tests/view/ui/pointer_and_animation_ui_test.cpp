/*
 * Runs a zoom-in animation through to its redraw request on a recording surface, and sends
 * simulated mouse input through the bridge to a target that logs each call as text. The zoom has
 * to be started before Sync, and the rest of the animation runs while the test waits in the event
 * loop.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "support/recording_surface.h"
#include "support/workspace_fixture.h"
#include "view/pointer_target.h"
#include "view/ui/pointer_bridge.h"
#include "tools/ui/zoom_animator.h"
#include "tools/zoom_commands.h"

namespace curvella {
namespace {

using testing::RecordingSurface;
using testing::TestWorkspace;

TEST(ZoomAnimator, RunsTheZoomInToItsRedraw) {
  TestWorkspace t;
  RecordingSurface area;
  ZoomAnimator animator(t.ws.view, t.ws.zoom, t.ws.equations, t.ws.readout.marker,
                        [&](bool) -> Surface& { return area; });
  QSignalSpy redraw(&animator, &ZoomAnimator::redrawRequested);
  ZoomIn(t.ws.viewSlice(), t.ws.draw);
  animator.Sync();
  EXPECT_FALSE(area.calls.empty());  // both shapes on the overlay
  // Waiting runs the event loop, which lets timers fire, and it returns as soon as the signal
  // arrives; 5000 ms is only the upper limit.
  EXPECT_TRUE(redraw.wait(5000));
  EXPECT_EQ(redraw.count(), 1);
  EXPECT_FALSE(t.ws.zoom.animation.Timer1);
}

struct EventLog : PointerTarget {
  void MouseDown(int b, double, double) override { log.push_back("down" + std::to_string(b)); }
  void MouseMove(int b, double, double) override { log.push_back("move" + std::to_string(b)); }
  void MouseUp(int b, double, double) override { log.push_back("up" + std::to_string(b)); }
  void Click() override { log.push_back("click"); }
  void DoubleClick() override { log.push_back("double"); }
  std::vector<std::string> log;
};

TEST(PointerBridge, ClickAndDoubleClickArriveInTheHandlersOrder) {
  QWidget area;
  area.resize(200, 100);
  area.show();
  EventLog target;
  PointerBridge bridge(&area, target);
  QTest::mouseClick(&area, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_EQ(target.log, (std::vector<std::string>{"down2", "up2"}));
  target.log.clear();
  QTest::mouseClick(&area, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseDClick(&area, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(10, 10));
  // The double click logs no second down1, and the last up1 comes from the separate release.
  EXPECT_EQ(target.log, (std::vector<std::string>{"down1", "up1", "click", "double", "up1"}));
}

}  // namespace
}  // namespace curvella
