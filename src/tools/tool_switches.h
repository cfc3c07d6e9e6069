#pragma once
// What the tool buttons of the menu do to the tool state. Trace and slope
// may both be on; the distance tool turns the polygon tool off.
#include <string>

#include "base/fault.h"
#include "plot/plot_slice.h"
#include "tools/pointer_readout.h"
#include "tools/tool_state.h"

namespace curvella {

class Surface;

// The entry check of the Trace, Slope and Area tools; adds its fault.
bool ToolAvailable(const PlotSlice& p, const std::string& toolName, Faults& faults);

// Off, hiding the marker; or on when the tool check agrees.
void TraceButton(ToolState& tools, TraceMarker& marker, const PlotSlice& p, Faults& faults);
void SlopeButton(ToolState& tools, const PlotSlice& p, Faults& faults);

// area2D goes back to persistent drawing when the tool was on.
void PolygonButton(ToolState& tools, Surface& area2D);
// Refused with a fault until a polygon exists. The first distance point
// survives switching off and on.
void DistanceButton(ToolState& tools, const ViewState& view, Surface& area2D, Faults& faults);

}  // namespace curvella
