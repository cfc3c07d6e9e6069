#pragma once
// The printed page's picture: the axes and every ticked equation of the
// main window's state, drawn onto any surface (the preview's page on the
// screen, a printer or PDF at its own resolution).
#include "base/fault.h"
#include "plot/plot_slice.h"
#include "view/view_slice.h"

namespace curvella {

class DrawHooks;
class Surface;

// Clears the page and draws on it: the drawing area is the page's size
// times factor from its top-left corner, with the centre in its middle,
// and every equation takes penWidth. The view, styles, range and equation
// table are copies, so the main window's view, range, polygon, boxes and
// pass stay exactly as they are; pass is the page's own.
void DrawPrintPage(ViewSlice view, PlotSlice plot, Surface& page, double factor, int penWidth, DrawPassState& pass,
                   DrawHooks& hooks, Faults& faults);

}  // namespace curvella
