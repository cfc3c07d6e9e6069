/*
 * Checks the buttons that switch the trace, slope, polygon and distance tools. A press flips a
 * flag in ToolState, unless the tool has nothing to work on; then the flag stays off and the
 * reason is added to a Faults list. Tests reuse that list across presses, so its size also shows
 * that later presses added nothing.
 */
#include "tools/tool_switches.h"

#include <gtest/gtest.h>

#include "support/recording_surface.h"
#include "support/tools_fixture.h"
#include "tools/pointer_readout.h"

namespace curvella {
namespace {

using testing::RecordingSurface;
using testing::ToolsFixture;

TEST(TraceButton, TurnsOnOnlyWhenTheToolIsAvailableAndOffHidesTheMarker) {
  ToolsFixture t;
  t.equations.boxes[0].ticked = false;
  Faults faults;
  TraceButton(t.tools, t.readout.marker, t.plotSlice(), faults);
  EXPECT_FALSE(t.tools.TraceOn);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].text, "No equation is selected!");

  faults.clear();
  // Compiling also ticks the slot again, which is why the same press now succeeds.
  t.Compile("y=x");
  TraceButton(t.tools, t.readout.marker, t.plotSlice(), faults);
  SlopeButton(t.tools, t.plotSlice(), faults);
  EXPECT_TRUE(t.tools.TraceOn);
  EXPECT_TRUE(t.tools.SlopeOn);
  // The marker is made visible by hand, so that the three hidden shapes below must be the work of
  // the second Trace press.
  t.readout.marker = TraceMarkerAt(10, 10);
  TraceButton(t.tools, t.readout.marker, t.plotSlice(), faults);
  SlopeButton(t.tools, t.plotSlice(), faults);
  EXPECT_TRUE(faults.empty());
  EXPECT_FALSE(t.tools.TraceOn || t.tools.SlopeOn);
  EXPECT_FALSE(t.readout.marker.Shape8.Visible || t.readout.marker.Line5.Visible || t.readout.marker.Line8.Visible);
}

TEST(PolygonButton, TogglesAndReturnsToPersistentDrawingWhenSwitchedOff) {
  ToolsFixture t;
  RecordingSurface area;
  t.tools.DistanceToolOn = true;
  PolygonButton(t.tools, area);
  EXPECT_TRUE(t.tools.PolygonToolOn);
  // Switching the polygon tool on leaves the distance tool alone, whereas DistanceButton ends the
  // polygon tool.
  EXPECT_TRUE(t.tools.DistanceToolOn);
  t.tools.PolygonOpen = true;
  // Tools draw their bands on the overlay; if it stayed selected after the tool ended, later
  // drawing would go there too.
  area.SetLayer(Layer::Overlay);
  PolygonButton(t.tools, area);
  EXPECT_FALSE(t.tools.PolygonToolOn || t.tools.PolygonOpen);
  EXPECT_EQ(area.CurrentLayer(), Layer::Persistent);
}

TEST(DistanceButton, NeedsAPolygonAndEndsThePolygonTool) {
  ToolsFixture t;
  RecordingSurface area;
  Faults faults;
  DistanceButton(t.tools, t.view, area, faults);
  EXPECT_FALSE(t.tools.DistanceToolOn);
  EXPECT_EQ(faults, (Faults{{"You must first create a polygon before you can select a point on that polygon!",
                             "Invalid Operation", PromptIcon::Warning}}));

  // Only the count is set: the button accepts it without any vertices being filled in.
  t.tools.PolygonVertexCount = 3;
  t.tools.PolygonToolOn = t.tools.PolygonOpen = true;
  DistanceButton(t.tools, t.view, area, faults);
  EXPECT_TRUE(t.tools.DistanceToolOn);
  EXPECT_FALSE(t.tools.PolygonToolOn || t.tools.PolygonOpen);
  t.tools.DistanceFirstSet = true;
  area.SetLayer(Layer::Overlay);
  DistanceButton(t.tools, t.view, area, faults);
  EXPECT_FALSE(t.tools.DistanceToolOn);
  // Switching off by button keeps the first point, unlike a second pick, which clears this flag.
  EXPECT_TRUE(t.tools.DistanceFirstSet);
  EXPECT_EQ(area.CurrentLayer(), Layer::Persistent);
  EXPECT_EQ(faults.size(), 1u);
}

}  // namespace
}  // namespace curvella
