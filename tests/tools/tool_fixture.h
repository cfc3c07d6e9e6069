#pragma once
// A workspace in the start-up view (plot range -5..5, 33.6 pixels per
// division) with a recording 2D area, as the tools find it after a draw.
#include "support/recording_surface.h"
#include "support/workspace_fixture.h"
#include "tools/tool_view.h"

namespace curvella::testing {

struct ToolFixture : TestWorkspace {
  RecordingSurface area{600, 400};

  // Quality 200 over the 10-unit span: a sampling step of 0.05.
  ToolFixture() { ws.drawAtt.CurrentDrawAtt.Quality = 200; }

  double PixelX(double worldX) const { return ToolToPixel(ws.view, ws.axis, worldX, 0).x; }

  // Ticks a table of points in slot 0.
  void TickTable(std::vector<TablePoint> points) {
    EqSlot& s = Slot(0);
    s.EqType = EqTable;
    s.Points = std::move(points);
    ws.equations.boxes[0].ticked = true;
  }
};

}  // namespace curvella::testing
