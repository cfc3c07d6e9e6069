/*
 * Carries equations from compiled boxes to pixels, one slot at a time. DrawAll compiles and checks
 * the whole table first, so a fault there ends the pass before an area is touched. For each ticked
 * slot PrepareAreas then settles the view and the axes, PrepareSlot supplies the drawing context,
 * and RunPlotter picks the plotter. The steps share the view state and the pass state, whose axes
 * flags carry over from slot to slot; DrawButtonPass resets those flags, DrawAll alone does not.
 */
#include "plot/draw_driver.h"

#include "base/surface.h"
#include "language/compiler.h"
#include "plot/axis_framing.h"
#include "plot/check_equations.h"
#include "plot/draw_hooks.h"
#include "plot/plotters.h"
#include "plot/slot_preparation.h"
#include "view/view_center.h"

namespace curvella {

// slot counts from 0 and the message from 1: slot 0 reads "Equation1".
std::string BadQualityText(int slot) {
  return "Invalid Quality for Equation" + std::to_string(slot + 1) + "! It should be greater than zero.";
}

// A ticked box counts even when it is empty, so a pass over ticked empty boxes alone raises no
// fault, draws nothing and still succeeds.
bool AnyEquationTicked(const EquationTable& table) {
  for (int i = 0; i < FormulaBoxCount; ++i)
    if (table.boxes[i].ticked) return true;
  return false;
}

namespace {

bool Is3DType(std::int32_t type) { return type == EqExplicit3D || type == EqImplicit3D; }

// Steps 2 and 3 of a slot: switch between 2D and 3D and refresh the areas
// that this pass has not cleared yet. False when the view cannot be derived.
bool PrepareAreas(const PlotSlice& p, const DrawAreas& areas, std::int32_t type, bool useMainArea) {
  DrawPassState& d = p.draw;
  ViewState& v = p.view;
  auto frame = [&](Surface* area, bool view3D) {
    if (area) areas.framing->Frame(*area, view3D);
  };
  if (v.View3D && !Is3DType(type)) v.View3D = false;
  if (!v.View3D && Is3DType(type)) {
    v.View3D = true;
    frame(areas.area3D, true);
    d.Axes3DReady = true;
  }
  if (!useMainArea) return true;
  // Without a 2D area there is nothing to derive from, which counts as success, so a pass given
  // only a 3D area goes on.
  auto recompute = [&] { return areas.area2D ? areas.framing->Derive(*areas.area2D) : true; };
  if (v.View3D || d.Axes2DReady) {
    if (!recompute()) return false;
  } else {
    frame(areas.area2D, false);
    d.Axes2DReady = true;
  }
  // A 2D equation needs no 3D axes. The view is derived here even after a fresh 2D frame, as a
  // failed step shows only in the result of Derive.
  if (!v.View3D || d.Axes3DReady) return recompute();
  // Reached only by the first 3D equation of a pass that started in the 3D view, since a switch
  // from 2D has already set the flag.
  frame(areas.area3D, true);
  d.Axes3DReady = true;
  return true;
}

// An explicit equation can go to an implicit plotter: Advanced mode sends it there in 2D and in
// 3D. Types without a case draw nothing.
void RunPlotter(const PlotJob& job, std::int32_t type) {
  const CalculationModes& m = job.in.modes;
  switch (type) {
    case EqExplicit2D:
      m.Mode2D == CalcMode::Reliable   ? PlotReliable2D(job)
      : m.Mode2D == CalcMode::Advanced ? PlotImplicit2D(job)
                                       : PlotExplicit2D(job);
      break;
    case EqImplicit2D: m.Mode2D == CalcMode::Reliable ? PlotReliable2D(job) : PlotImplicit2D(job); break;
    case EqExplicit3D: m.Mode3D == CalcMode::Advanced ? PlotImplicit3D(job) : PlotSurface3D(job); break;
    case EqImplicit3D: PlotImplicit3D(job); break;
    case EqTable: PlotTable(job); break;
    default: break;
  }
}

}  // namespace

bool DrawAll(const PlotSlice& p, const DrawAreas& areas, DrawHooks& hooks, bool useMainArea, bool view3D,
             Faults& faults) {
  p.view.View3D = view3D;
  p.eval.EqError = 0;
  if (!CompileEquations(p.equations, p.eval, view3D, &faults)) return false;
  if (!CheckEquations(p.equations, p.modes, faults)) return false;
  if (!AnyEquationTicked(p.equations)) {
    faults.push_back({"No equation is selected!", "Curvella", PromptIcon::Warning});
    return false;
  }
  const PlotInputs inputs = InputsOf(p);
  const WorldPoint3 centre = ViewCenterOf(p.axis);
  // FocusSlot selects each box as it is drawn, so the user's own selection is kept here and
  // restored after the loop.
  const int remembered = p.equations.CurrentEq;
  Surface* used = nullptr;
  for (int slot = 0; slot < FormulaBoxCount; ++slot) {
    if (!p.equations.boxes[slot].ticked) continue;
    const std::int32_t type = p.equations.boxes[slot].equation.EqType;
    if (type == EqUnclassified) continue;  // an empty box draws nothing
    if (!hooks.PreviewShowing()) {
      hooks.FocusSlot(slot);
      hooks.Yield();
    }
    if (!PrepareAreas(p, areas, type, useMainArea)) {
      faults.push_back({BadAxisSetupText, "Curvella", PromptIcon::Warning});
      return false;
    }
    if (useMainArea) p.draw.DrawTarget = p.view.View3D ? areas.area3D : areas.area2D;
    // The one failure that adds no fault; the caller sees only false.
    if (!p.draw.DrawTarget) return false;
    used = p.draw.DrawTarget;
    const auto dc = PrepareSlot(p, slot, *p.draw.DrawTarget, centre);
    // A Quality of 0 has no step and a negative one steps away from the range.
    if (!dc || p.drawAtt.CurrentDrawAtt.Quality < 1) {
      faults.push_back({BadQualityText(slot), "Curvella", PromptIcon::Warning});
      return false;
    }
    // Showing the area re-derives the view, which resets the pen: set it after.
    hooks.SelectArea(p.view.View3D);
    for (Surface* area : {areas.area2D, areas.area3D})
      if (area) area->SetPenWidth(p.drawAtt.CurrentDrawAtt.DrawWidth);
    // A slot reached after a cancel draws nothing.
    const bool drawing = !p.draw.StopDrawing;
    // Read before plotting, because a plotter yields to window events while it runs. The same goes
    // for drawing: a slot cancelled halfway has left pixels and is still noted as shown.
    const bool onArea3D = p.view.View3D;
    RunPlotter({inputs, p.draw, p.pens, p.eval, *dc, hooks, slot}, type);
    if (useMainArea && drawing) p.draw.shown.Drawn(onArea3D, slot, p.equations.boxes[slot]);
  }
  if (!hooks.PreviewShowing()) hooks.FocusSlot(remembered);
  if (used) used->SetPenWidth(1);
  return true;
}

// A cancelled pass still returns true; false means that DrawAll failed.
bool DrawButtonPass(const PlotSlice& p, const DrawAreas& areas, DrawHooks& hooks, bool view3D, Faults& faults) {
  DrawPassState& d = p.draw;
  d.StopDrawing = false;
  d.Axes2DReady = d.Axes3DReady = false;
  d.pass = PassState::Drawing;
  const bool drawn = DrawAll(p, areas, hooks, true, view3D, faults);
  d.pass = PassState::Idle;
  return drawn;
}

// Both areas and the framing must be set here, unlike in DrawAll, which accepts a missing area.
bool DrawOnto(const PlotSlice& p, const DrawAreas& areas, DrawHooks& hooks, Faults& faults) {
  areas.framing->Frame(*areas.area3D, true);
  areas.framing->Frame(*areas.area2D, false);
  return DrawButtonPass(p, areas, hooks, false, faults);
}

}  // namespace curvella
