#pragma once
// One draw pass: compile, check, then every ticked slot with the plotter
// its type and the calculation mode select.
#include <string>

namespace curvella {

struct Workspace;
class Surface;
class DrawHooks;

// The main window's 2D and 3D drawing areas.
struct DrawAreas {
  Surface* area2D = nullptr;
  Surface* area3D = nullptr;
};

// Settings that an equation file can hold but no dialog accepts end a pass
// with these messages.
inline constexpr const char* BadAxisSetupText = "Invalid Axis Setup values! Check the divisions and the units.";
std::string BadQualityText(int slot);

bool AnyEquationTicked(const Workspace& ws);

// Clears the area and draws its axes for the current view.
void InitAxis(Workspace& ws, Surface& area);

// useMainArea: draw into the areas, clearing and framing each at most once
// per pass; otherwise into ws.draw.DrawTarget as the caller set it (the
// print preview). Returns false when nothing was drawn because of a fault
// or when a failure ended the pass; every fault but a missing target says
// why through the prompts.
bool DrawAll(Workspace& ws, const DrawAreas& areas, DrawHooks& hooks, bool useMainArea);

// The Draw button's pass: clears the cancel request and the area flags,
// marks the pass as running while it draws.
bool DrawButtonPass(Workspace& ws, const DrawAreas& areas, DrawHooks& hooks);

}  // namespace curvella
