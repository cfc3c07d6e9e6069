#include "tools/tool_switches.h"

#include <gtest/gtest.h>

#include "support/recording_surface.h"
#include "support/workspace_fixture.h"
#include "tools/pointer_readout.h"

namespace curvella {
namespace {

using testing::RecordingSurface;
using testing::TestWorkspace;

TEST(TraceButton, TurnsOnOnlyWhenTheToolIsAvailableAndOffHidesTheMarker) {
  TestWorkspace t;
  t.ws.equations.boxes[0].ticked = false;
  Faults faults;
  TraceButton(t.ws.tools, t.ws.readout.marker, t.ws.plotSlice(), faults);
  EXPECT_FALSE(t.ws.tools.TraceOn);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].text, "No equation is selected!");

  faults.clear();
  t.Compile("y=x");
  TraceButton(t.ws.tools, t.ws.readout.marker, t.ws.plotSlice(), faults);
  SlopeButton(t.ws.tools, t.ws.plotSlice(), faults);
  EXPECT_TRUE(t.ws.tools.TraceOn);
  EXPECT_TRUE(t.ws.tools.SlopeOn);
  t.ws.readout.marker = TraceMarkerAt(10, 10);
  TraceButton(t.ws.tools, t.ws.readout.marker, t.ws.plotSlice(), faults);
  SlopeButton(t.ws.tools, t.ws.plotSlice(), faults);
  EXPECT_TRUE(faults.empty());
  EXPECT_FALSE(t.ws.tools.TraceOn || t.ws.tools.SlopeOn);
  EXPECT_FALSE(t.ws.readout.marker.Shape8.Visible || t.ws.readout.marker.Line5.Visible ||
               t.ws.readout.marker.Line8.Visible);
}

TEST(PolygonButton, TogglesAndReturnsToPersistentDrawingWhenSwitchedOff) {
  TestWorkspace t;
  RecordingSurface area;
  t.ws.tools.DistanceToolOn = true;
  PolygonButton(t.ws.tools, area);
  EXPECT_TRUE(t.ws.tools.PolygonToolOn);
  EXPECT_TRUE(t.ws.tools.DistanceToolOn);
  t.ws.tools.PolygonOpen = true;
  area.SetLayer(Layer::Overlay);
  PolygonButton(t.ws.tools, area);
  EXPECT_FALSE(t.ws.tools.PolygonToolOn || t.ws.tools.PolygonOpen);
  EXPECT_EQ(area.CurrentLayer(), Layer::Persistent);
}

TEST(DistanceButton, NeedsAPolygonAndEndsThePolygonTool) {
  TestWorkspace t;
  RecordingSurface area;
  Faults faults;
  DistanceButton(t.ws.tools, t.ws.view, area, faults);
  EXPECT_FALSE(t.ws.tools.DistanceToolOn);
  EXPECT_EQ(faults, (Faults{{"You must first create a polygon before you can select a point on that polygon!",
                             "Invalid Operation", PromptIcon::Warning}}));

  t.ws.tools.PolygonVertexCount = 3;
  t.ws.tools.PolygonToolOn = t.ws.tools.PolygonOpen = true;
  DistanceButton(t.ws.tools, t.ws.view, area, faults);
  EXPECT_TRUE(t.ws.tools.DistanceToolOn);
  EXPECT_FALSE(t.ws.tools.PolygonToolOn || t.ws.tools.PolygonOpen);
  t.ws.tools.DistanceFirstSet = true;
  area.SetLayer(Layer::Overlay);
  DistanceButton(t.ws.tools, t.ws.view, area, faults);
  EXPECT_FALSE(t.ws.tools.DistanceToolOn);
  EXPECT_TRUE(t.ws.tools.DistanceFirstSet);
  EXPECT_EQ(area.CurrentLayer(), Layer::Persistent);
  EXPECT_EQ(faults.size(), 1u);
}

}  // namespace
}  // namespace curvella
