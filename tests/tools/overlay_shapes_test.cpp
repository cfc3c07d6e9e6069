/*
 * Paints the zoom band, the trace marker and the zoom animation on recording surfaces and checks
 * the lines, their layer and their pen. The last argument says whether the surface is the 3D area;
 * the area of the view not shown must receive no call at all.
 */
#include "tools/overlay_shapes.h"

#include <gtest/gtest.h>

#include "support/recording_surface.h"
#include "support/tools_fixture.h"
#include "tools/zoom_commands.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::RecordingSurface;
using testing::ToolsFixture;

TEST(OverlayShapes, MarkerAndBandGoToTheOverlayAndTheSurfaceIsLeftAsItWas) {
  ToolsFixture t;
  RecordingSurface area;
  area.SetPenWidth(3);
  area.SetLayer(Layer::Overlay);  // a tool drawing its band
  t.zoom.ZoomBox = {10, 20, 30, 40, true};
  t.readout.marker = TraceMarkerAt(100, 100);
  PaintOverlayShapes(t.zoom, t.readout, t.view.View3D, area, false);
  const auto lines = area.Of(DrawCall::Line);
  ASSERT_EQ(lines.size(), 4u + 36u + 2u);
  for (const auto& l : lines) EXPECT_EQ(l.layer, Layer::Overlay);
  EXPECT_EQ(lines[0].x1, 10);
  EXPECT_EQ(lines[1].x1, 40);
  EXPECT_EQ(lines[1].y2, 60);
  EXPECT_DOUBLE_EQ(lines[4].x1, 108.5);  // circle from its right end
  EXPECT_EQ(area.PenWidth(), 3);
  EXPECT_EQ(area.CurrentLayer(), Layer::Overlay);

  RecordingSurface area3D;
  PaintOverlayShapes(t.zoom, t.readout, t.view.View3D, area3D, true);  // the 2D band and marker stay off
  EXPECT_TRUE(area3D.calls.empty());
}

TEST(OverlayShapes, TheAnimationBlinksOnTheCurrentViewsArea) {
  ToolsFixture t;
  ZoomIn(t.viewSlice(), t.draw);
  // Sets the blink phase by hand, so no timer is needed: the second group of four lines must then
  // be red and 2 wide.
  t.zoom.animation.InnerRed = true;
  RecordingSurface area, area3D;
  RepaintOverlayShapes(t.zoom, t.readout, t.view.View3D, area, false);
  RepaintOverlayShapes(t.zoom, t.readout, t.view.View3D, area3D, true);
  const auto lines = area.Of(DrawCall::Line);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].penWidth, 1);
  EXPECT_EQ(lines[4].penWidth, 2);
  EXPECT_EQ(lines[4].colour, ShapeRed);
  EXPECT_TRUE(area3D.calls.empty());
}

}  // namespace
}  // namespace curvella
