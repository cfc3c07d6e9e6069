#include "plot/draw_driver.h"

#include "language/check_equations.h"
#include "language/compiler.h"
#include "plot/draw_hooks.h"
#include "plot/plotters.h"
#include "plot/slot_preparation.h"
#include "base/surface.h"
#include "view/axis_derivation.h"
#include "view/init_axis_param.h"
#include "view/view_center.h"
#include "app/workspace.h"

namespace curvella {

std::string BadQualityText(int slot) {
  return "Invalid Quality for Equation" + std::to_string(slot + 1) + "! It should be greater than zero.";
}

bool AnyEquationTicked(const Workspace& ws) {
  for (int i = 0; i < FormulaBoxCount; ++i)
    if (ws.equations.Selected[i]) return true;
  return false;
}

void InitAxis(Workspace& ws, Surface& area) {
  float height = 0, width = 0;
  InitAxisParam(ws.viewSlice(), area, ws.view.View3D, height, width);
}

namespace {

bool Is3DType(std::int32_t type) { return type == EqExplicit3D || type == EqImplicit3D; }

// Steps 2 and 3 of a slot: switch between 2D and 3D and refresh the areas
// that this pass has not cleared yet. False when the view cannot be derived.
bool PrepareAreas(Workspace& ws, const DrawAreas& areas, std::int32_t type, bool useMainArea) {
  DrawPassState& d = ws.draw;
  ViewState& v = ws.view;
  if (v.View3D && !Is3DType(type)) v.View3D = false;
  if (!v.View3D && Is3DType(type)) {
    v.View3D = true;
    if (areas.area3D) InitAxis(ws, *areas.area3D);
    d.Axes3DReady = true;
  }
  if (!useMainArea) return true;
  auto recompute = [&] { return areas.area2D ? InitAxisVal(ws.viewSlice(), *areas.area2D) : true; };
  if (v.View3D || d.Axes2DReady) {
    if (!recompute()) return false;
  } else {
    if (areas.area2D) InitAxis(ws, *areas.area2D);
    d.Axes2DReady = true;
  }
  if (!v.View3D || d.Axes3DReady) return recompute();
  if (areas.area3D) InitAxis(ws, *areas.area3D);
  d.Axes3DReady = true;
  return true;
}

void RunPlotter(const PlotJob& job, std::int32_t type) {
  const CalculationModes& m = job.ws.modes;
  switch (type) {
    case EqExplicit2D:
      m.Mode2D == CalcMode::Advanced ? PlotImplicit2D(job) : PlotExplicit2D(job);
      break;
    case EqImplicit2D: PlotImplicit2D(job); break;
    case EqExplicit3D:
      m.Mode3D == CalcMode::Advanced ? PlotImplicit3D(job) : PlotSurface3D(job);
      break;
    case EqImplicit3D: PlotImplicit3D(job); break;
    case EqTable: PlotTable(job); break;
    default: break;
  }
}

}  // namespace

bool DrawAll(Workspace& ws, const DrawAreas& areas, DrawHooks& hooks, bool useMainArea) {
  ws.eval.EqError = 0;
  if (!CompileEquations(ws, true)) return false;
  if (!CheckEquations(ws)) return false;
  if (!AnyEquationTicked(ws)) {
    ws.prompts.Message("No equation is selected!", "Curvella", PromptIcon::Warning);
    return false;
  }
  const WorldPoint3 centre = ViewCenterOf(ws.axis);
  const int remembered = ws.equations.CurrentEq;
  Surface* used = nullptr;
  for (int slot = 0; slot < FormulaBoxCount; ++slot) {
    if (!ws.equations.Selected[slot]) continue;
    const std::int32_t type = ws.equations.EqSlots[slot].EqType;
    if (type == EqUnclassified) continue;  // an empty box draws nothing
    if (!hooks.PreviewShowing()) {
      hooks.FocusSlot(slot);
      hooks.Yield();
    }
    if (!PrepareAreas(ws, areas, type, useMainArea)) {
      ws.prompts.Message(BadAxisSetupText, "Curvella", PromptIcon::Warning);
      return false;
    }
    if (useMainArea) ws.draw.DrawTarget = ws.view.View3D ? areas.area3D : areas.area2D;
    if (!ws.draw.DrawTarget) return false;
    used = ws.draw.DrawTarget;
    const auto dc = PrepareSlot(ws, slot, *ws.draw.DrawTarget, centre);
    // A Quality of 0 has no step and a negative one steps away from the range.
    if (!dc || ws.drawAtt.CurrentDrawAtt.Quality < 1) {
      ws.prompts.Message(BadQualityText(slot), "Curvella", PromptIcon::Warning);
      return false;
    }
    // Showing the area re-derives the view, which resets the pen: set it after.
    hooks.SelectArea(ws.view.View3D);
    for (Surface* area : {areas.area2D, areas.area3D})
      if (area) area->SetPenWidth(ws.drawAtt.CurrentDrawAtt.DrawWidth);
    RunPlotter({ws, *dc, hooks, slot}, type);
  }
  if (!hooks.PreviewShowing()) hooks.FocusSlot(remembered);
  if (used) used->SetPenWidth(1);
  return true;
}

bool DrawButtonPass(Workspace& ws, const DrawAreas& areas, DrawHooks& hooks) {
  DrawPassState& d = ws.draw;
  d.StopDrawing = false;
  d.Axes2DReady = d.Axes3DReady = false;
  d.IsDrawing = true;
  const bool drawn = DrawAll(ws, areas, hooks, true);
  d.IsDrawing = false;
  return drawn;
}

}  // namespace curvella
