/*
 * Carries the parsed style, thread and view options into a workspace whose boxes are already
 * filled. Styles and threads are written directly, while the centre and axis options go through
 * dialog models whose OK may refuse them and report faults. Options that were not given are filled
 * from the workspace's present values where a dialog needs them.
 */
#include "app/render/render_settings.h"

#include "base/numbers.h"
#include "view/axis_center_settings.h"
#include "view/axis_setup_model.h"

namespace curvella {

namespace {

void ApplyBoxStyles(EquationTable& table, const RenderRequest& r) {
  auto apply = [](BoxRecord& box, const BoxStyleOptions& o) {
    ApplyBoxStyle(box.style2D, o, false);
    ApplyBoxStyle(box.style3D, o, true);
  };
  // The shared options go first so that a box's own can override them.
  for (BoxRecord& box : table.boxes) apply(box, r.everyBox);
  for (std::size_t i = 0; i < r.boxStyles.size() && i < table.boxes.size(); ++i) apply(table.boxes[i], r.boxStyles[i]);
}

// The factor the status panel shows for the current zoom.
std::string ZoomFactorText(double zoomScale) { return GeneralNumberText(zoomScale <= 1 ? 1 / zoomScale : -zoomScale); }

bool ApplyCentre(Workspace& ws, const ViewOptions& o, Faults& faults) {
  // x stands for the whole triple, since the parser fills x and y together or not at all.
  if (!o.centre[0] && !o.zoomFactor) return true;
  AxisCenterSettings dialog;
  dialog.x = o.centre[0].value_or(ws.axis.centerX);
  dialog.y = o.centre[1].value_or(ws.axis.centerY);
  dialog.z = o.centre[2].value_or(ws.axis.centerZ);
  // A ZoomScale of 0.5 is passed as 2, and one of 2 as -2.
  dialog.zoomFactor = o.zoomFactor.value_or(ZoomFactorText(ws.view.ZoomScale));
  return AxisCenterOk(ws.view, ws.axis, dialog, faults);
}

bool ApplyAxisSetup(Workspace& ws, const ViewOptions& o, Faults& faults) {
  if (!o.units[0] && !o.grid) return true;
  AxisSetupModel dialog(ws.viewSlice());
  if (o.units[0]) {
    const std::array<std::string, 3> units{*o.units[0], *o.units[1], o.units[2].value_or(ws.axis.scaleText[7])};
    // Compares text, not values: "1" and "1.0" count as different and go into the three separate
    // fields.
    const bool same = units[0] == units[1] && units[1] == units[2];
    dialog.SetCheck(AxisCheck::SameUnits, same);
    if (same) {
      dialog.SetDiv(4, units[0]);
    } else {
      for (int i = 0; i < 3; ++i) dialog.SetDiv(5 + i, units[i]);
    }
  }
  if (o.grid) dialog.SetCheck(AxisCheck::ShowGrid, *o.grid);
  return dialog.Ok(faults);
}

}  // namespace

void ApplyBoxStyle(DrawAtt& att, const BoxStyleOptions& o, bool surface) {
  if (o.quality) att.Quality = *o.quality;
  if (o.width) att.DrawWidth = *o.width;
  // Relies on the enum order: modes above DrawLines are for surfaces, and a 2D style ignores them.
  if (o.mode && (surface || *o.mode <= DrawLines)) att.DrawMode = *o.mode;
  // A gradient along z (2) leaves a 2D style's colours untouched as well; a choice without an axis
  // counts as 0 and passes.
  if (o.colour && (surface || o.colour->gradAxis.value_or(0) < 2)) {
    att.ColorMode = o.colour->scheme;
    att.Color1 = o.colour->first;
    // A solid colour keeps the gradient end, as the Draw Setup does.
    if (o.colour->scheme != ColorModeSolid) att.Color2 = o.colour->second;
    if (o.colour->gradAxis) att.GradAxis = *o.colour->gradAxis;
  }
}

bool ApplyRenderOptions(Workspace& ws, const RenderRequest& r, Faults& faults) {
  ApplyBoxStyles(ws.equations, r);
  if (r.threads) ws.modes.Workers = *r.threads;
  // A refused centre skips the axis setup, but styles and threads stay applied.
  return ApplyCentre(ws, r.viewOptions, faults) && ApplyAxisSetup(ws, r.viewOptions, faults);
}

}  // namespace curvella
