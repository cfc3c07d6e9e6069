#pragma once
// The two ways graphs reach a surface: one point of a 2D graph, one cell of
// a 3D mesh.
#include <array>

#include "base/colour.h"
#include "plot/draw_context.h"
#include "plot/plot_slice.h"

namespace curvella {

// Colours, transforms, clips, maps and draws the world point (x, y): a line
// from the previous point in Lines mode, otherwise a dot. draw false only
// updates the colour and the previous point. The caller owns the previous
// point; prevX == NoPoint means there is none, and a clipped point sets it so.
void PlotPoint2D(const PlotInputs& in, PenColours& pens, const DrawContext& dc, double x, double y, double& prevX,
                 double& prevY, bool draw);

// One mesh cell through four pixel corners in drawing order, rounded to
// whole pixels. mode: Lines outlines in colour, Polygons fills and outlines
// in colour, Poly+Line fills in colour and outlines in black.
void DrawQuad(Surface& target, const std::array<PixelPos, 4>& corners, int mode, Colour colour);

}  // namespace curvella
