#pragma once
// What the tool buttons of the menu do to the tool state. Trace and slope
// may both be on; the distance tool turns the polygon tool off.
#include <string>

namespace curvella {

struct Workspace;
class Surface;

// The entry check of the Trace, Slope and Area tools; shows its fault.
bool ToolAvailable(Workspace& ws, const std::string& toolName);

// Off, hiding the marker; or on when the tool check agrees.
void TraceButton(Workspace& ws);
void SlopeButton(Workspace& ws);

// area2D goes back to persistent drawing when the tool was on.
void PolygonButton(Workspace& ws, Surface& area2D);
// Refused with a message until a polygon exists. The first distance point
// survives switching off and on.
void DistanceButton(Workspace& ws, Surface& area2D);

}  // namespace curvella
