#pragma once
// What the pointer tools read of the last draw: the world centre, the
// visible range the plotters covered and their sampling step.
#include <optional>

#include "view/mapping.h"

namespace curvella {

struct Workspace;

WorldPoint3 ToolCentre(const Workspace& ws);
VisibleRange ToolVisibleRange(const Workspace& ws);

// The visible x span over the Quality of the equation drawn last; empty
// before any draw.
std::optional<double> ToolSamplingStep(const Workspace& ws);

PixelPos ToolToPixel(const Workspace& ws, double x, double y);
PixelPos ToolToWorld(const Workspace& ws, double px, double py);

}  // namespace curvella
