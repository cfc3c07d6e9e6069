#pragma once
// The area tool: a left-endpoint Riemann sum of |f| over the dragged
// x extent, drawn as strips, and the rules of its options dialog.
#include <optional>
#include <string>

#include "base/colour.h"
#include "base/fault.h"

namespace curvella {

struct AxisSettings;
struct DrawAreas;
struct AreaOptions;
struct PlotSlice;
struct ToolState;
struct ViewState;
class Surface;
class DrawHooks;

// Light blue strips with a steel blue edge stand out from the white sheet
// and stay behind graphs drawn in any usual pen colour.
inline constexpr Colour AreaStripFill = MakeColour(173, 216, 255);
inline constexpr Colour AreaStripEdge = MakeColour(70, 130, 180);

// False, with the "select a section" warning, when the drag rectangle
// (its width in pixels) is empty.
bool AreaSelectionMade(double zoomBoxWidth, Faults& faults);

// "Draw Area": both fields must be numbers fitting a 16-bit integer once
// rounded; then the saved copy is taken. Otherwise the "Invalid values"
// message and false.
bool AreaFormDrawArea(AreaOptions& options, Faults& faults);
// "Cancel": the option and both texts return to the saved copy.
void AreaFormCancel(AreaOptions& options);

// One strip from (x, 0) to (x + w, y) in world units.
void DrawAreaStrip(const ViewState& view, const AxisSettings& axis, Surface& area, double x, double y, double w);

// The sum over the drag rectangle, strips drawn on area; the message line
// text, or nothing when the sum cannot be formed.
std::optional<std::string> AreaUnderCurve(const PlotSlice& p, const ToolState& tools, Surface& area, Faults& faults);

// The confirmed command: optional redraw of the empty axes, the sum, and
// the graphs drawn again over the strips.
std::optional<std::string> AreaCommandRun(const PlotSlice& p, const ToolState& tools, const DrawAreas& areas,
                                          DrawHooks& hooks, Faults& faults);

}  // namespace curvella
