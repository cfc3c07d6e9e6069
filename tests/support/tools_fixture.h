#pragma once
// The tools layer's state over the plot's: the pointer tools' modes, the
// readout and the message line.
#include "support/plot_fixture.h"
#include "tools/message_line.h"
#include "tools/pointer_readout.h"
#include "tools/tool_state.h"

namespace curvella::testing {

struct ToolsFixture : PlotFixture {
  ToolState tools;
  PointerReadout readout;
  MessageLineState messageLine;
};

}  // namespace curvella::testing
