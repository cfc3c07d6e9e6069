/*
 * Runs a zoom-in through the animator on Qt's event loop and checks that it draws at once, asks
 * for exactly one redraw and leaves its timer off.
 */
#include "tools/ui/zoom_animator.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "support/recording_surface.h"
#include "support/tools_fixture.h"
#include "tools/zoom_commands.h"

namespace curvella {
namespace {

using testing::RecordingSurface;
using testing::ToolsFixture;

TEST(ZoomAnimator, RunsTheZoomInToItsRedraw) {
  ToolsFixture t;
  RecordingSurface area;
  ZoomAnimator animator(t.view, t.zoom, t.equations, t.readout, [&](bool) -> Surface& { return area; });
  QSignalSpy redraw(&animator, &ZoomAnimator::redrawRequested);
  ZoomIn(t.viewSlice(), t.draw);
  animator.Sync();
  EXPECT_FALSE(area.calls.empty());  // both shapes on the overlay
  // The wait runs the event loop, without which no timer would fire; it returns at the first
  // signal, so 5000 ms is only the limit.
  EXPECT_TRUE(redraw.wait(5000));
  EXPECT_EQ(redraw.count(), 1);
  EXPECT_FALSE(t.zoom.animation.Timer1);
}

}  // namespace
}  // namespace curvella
