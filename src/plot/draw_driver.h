#pragma once
// One draw pass: compile, check, then every ticked slot with the plotter
// its type and the calculation mode select.
#include <string>

#include "base/fault.h"
#include "plot/plot_slice.h"

namespace curvella {

class Surface;
class DrawHooks;
class AxisFraming;

// The main window's 2D and 3D drawing areas, and what frames their axes
// (set whenever an area is).
struct DrawAreas {
  Surface* area2D = nullptr;
  Surface* area3D = nullptr;
  AxisFraming* framing = nullptr;
};

// Settings that an equation file can hold but no dialog accepts end a pass
// with these messages.
inline constexpr const char* BadAxisSetupText = "Invalid Axis Setup values! Check the divisions and the units.";
std::string BadQualityText(int slot);

bool AnyEquationTicked(const EquationTable& table);

// view3D: the view the pass starts in; each equation then switches the view
// to its own dimension. useMainArea: draw into the areas, clearing and
// framing each at most once per pass, and note each box drawn in
// draw.shown; otherwise into draw.DrawTarget as the caller set it (the
// print preview). Returns false when nothing was drawn
// because of a fault or when a failure ended the pass; every fault but a
// missing target is appended to faults.
bool DrawAll(const PlotSlice& p, const DrawAreas& areas, DrawHooks& hooks, bool useMainArea, bool view3D,
             Faults& faults);

// The Draw button's pass: clears the cancel request and the area flags,
// and is Drawing while it runs (Idle after, also when it was cancelled).
bool DrawButtonPass(const PlotSlice& p, const DrawAreas& areas, DrawHooks& hooks, bool view3D, Faults& faults);

// Fresh axes on both areas, then the Draw button's pass from the 2D view:
// a document's boxes drawn onto two surfaces that nobody has framed yet.
bool DrawOnto(const PlotSlice& p, const DrawAreas& areas, DrawHooks& hooks, Faults& faults);

}  // namespace curvella
