#pragma once
// The plotters. The draw driver prepares the slot (style, colours,
// RhsStart, target) and picks the plotter by type and calculation mode.
#include "plot/draw_context.h"
#include "plot/plot_slice.h"

namespace curvella {

class DrawHooks;

// One equation's plotting: the read-only inputs, and what the plotter
// writes as it goes (pass state, pen colours, the point being evaluated).
struct PlotJob {
  const PlotInputs& in;
  DrawPassState& draw;
  PenColours& pens;
  EvalContext& eval;
  const DrawContext& dc;
  DrawHooks& hooks;
  int slot;
};

void PlotExplicit2D(const PlotJob& job);
void PlotImplicit2D(const PlotJob& job);
// Implicit curves by interval subdivision: only pixels proven to hold a
// point of the curve, and a tint where that could not be decided.
void PlotReliable2D(const PlotJob& job);
void PlotTable(const PlotJob& job);
void PlotSurface3D(const PlotJob& job);
void PlotImplicit3D(const PlotJob& job);

void ClearRowBuffers(DrawPassState& draw);
// One sample of a mesh, as offsets from the world centre.
void RenderPoint3D(const PlotJob& job, double dx, double dy, double dz);

}  // namespace curvella
