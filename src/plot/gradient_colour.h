#pragma once
// Colour of one point of a gradient-coloured graph.
#include "base/colour.h"
#include "plot/pen_colours.h"
#include "plot/settings/style_schemes.h"
#include "view/mapping.h"

namespace curvella {

// The blend at distance d from the gradient's start. folded takes each
// channel's absolute value. A channel that rounds below zero (or is not a
// number) keeps the current colour; channels above 255 saturate.
Colour GradientColour(const PenColours& pens, double d, bool folded, Colour current);

// Update PenColor2D / PenColor3D for the untransformed world point, as the
// style's gradient axis asks. A solid style leaves the pen alone.
void PointColour2D(const DrawAtt& style, PenColours& pens, const VisibleRange& visible, double x, double y);
void PointColour3D(const DrawAtt& style, PenColours& pens, const VisibleRange& visible, double x, double y, double z);

}  // namespace curvella
