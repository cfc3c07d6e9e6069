#pragma once
// The tools' state in the start-up view (plot range -5..5, 33.6 pixels per
// division) with a recording 2D area, as the tools find it after a draw.
#include "support/recording_surface.h"
#include "support/tools_fixture.h"
#include "tools/tool_view.h"

namespace curvella::testing {

struct StartViewFixture : ToolsFixture {
  RecordingSurface area{600, 400};

  // Quality 200 over the 10-unit span: a sampling step of 0.05.
  StartViewFixture() { drawAtt.CurrentDrawAtt.Quality = 200; }

  double PixelX(double worldX) const { return ToolToPixel(view, axis, worldX, 0).x; }

  // Ticks a table of points in slot 0.
  void TickTable(std::vector<TablePoint> points) {
    EqSlot& s = Slot(0);
    s.EqType = EqTable;
    s.Points = std::move(points);
    equations.boxes[0].ticked = true;
  }
};

}  // namespace curvella::testing
