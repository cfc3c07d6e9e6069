#pragma once
// The plot layer's state over the view's: what a draw pass and the draw
// settings read and write.
#include "language/calculation_modes.h"
#include "plot/draw_pass_state.h"
#include "plot/pen_colours.h"
#include "plot/plot_slice.h"
#include "plot/settings/style_schemes.h"
#include "support/view_fixture.h"
#include "view/transform_state.h"

namespace curvella::testing {

struct PlotFixture : ViewFixture {
  CalculationModes modes;
  TransformState transform;
  DrawAttTables drawAtt;
  PenColours pens;
  DrawPassState draw;

  PlotSlice plotSlice() { return {equations, eval, view, axis, modes, transform, drawAtt, pens, draw}; }
};

}  // namespace curvella::testing
