#pragma once
// The five plotters. The draw driver prepares the slot (style, colours,
// RhsStart, target) and picks the plotter by type and calculation mode.
#include "plot/draw_context.h"

namespace curvella {

struct Workspace;
class DrawHooks;

struct PlotJob {
  Workspace& ws;
  const DrawContext& dc;
  DrawHooks& hooks;
  int slot;
};

void PlotExplicit2D(const PlotJob& job);
void PlotImplicit2D(const PlotJob& job);
void PlotTable(const PlotJob& job);
void PlotSurface3D(const PlotJob& job);
void PlotImplicit3D(const PlotJob& job);

void ClearRowBuffers(Workspace& ws);
// One sample of a mesh, as offsets from the world centre.
void RenderPoint3D(Workspace& ws, const DrawContext& dc, double dx, double dy, double dz);

}  // namespace curvella
