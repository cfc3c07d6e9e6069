#pragma once
// The slope tool: central difference at the pointer and the tangent line.
#include <optional>
#include <string>

namespace curvella {

struct PlotSlice;
class Surface;

// 10 to the power of log10(v) rounded half to even.
double DecimalStep(double v);

// The slope of the first ticked graph at the pointer's pixel column: draws
// the tangent across the visible range on area and returns the message
// line text, or nothing when there is no slope to show. The caller waits a
// second afterwards, letting events run.
std::optional<std::string> SlopeAt(const PlotSlice& p, Surface& area, double pointerPixelX);

}  // namespace curvella
