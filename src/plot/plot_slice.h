#pragma once
// The plot layer's share of the program state: what a draw pass and the
// draw settings read and write.
#include "language/calculation_modes.h"
#include "language/eq_slot.h"
#include "language/eval_context.h"
#include "plot/draw_pass_state.h"
#include "plot/pen_colours.h"
#include "plot/settings/style_schemes.h"
#include "view/axis_settings.h"
#include "view/transform_state.h"
#include "view/view_state.h"

namespace curvella {

struct PlotSlice {
  EquationTable& equations;
  EvalContext& eval;
  ViewState& view;
  AxisSettings& axis;
  CalculationModes& modes;
  TransformState& transform;
  DrawAttTables& drawAtt;
  PenColours& pens;
  DrawPassState& draw;
};

// What a plotter only reads; the driver sets the style (CurrentDrawAtt)
// before each equation.
struct PlotInputs {
  const EquationTable& equations;
  const ViewState& view;
  const DrawAttTables& drawAtt;
  const TransformState& transform;
  const CalculationModes& modes;
};

inline PlotInputs InputsOf(const PlotSlice& p) { return {p.equations, p.view, p.drawAtt, p.transform, p.modes}; }

}  // namespace curvella
