/*
 * Gathers the state of the document, language, plot, view and tools layers in one object, and
 * hands out slices that name just the members a layer works with. The members are held by value
 * and so live and die with the workspace, except the prompts, which are only referred to.
 */
#pragma once
// Owns all shared state of one running program (or one test).
#include "base/prompts.h"
#include "document/document_slice.h"
#include "document/equation_list.h"
#include "document/number_slider.h"
#include "language/calculation_modes.h"
#include "language/eq_slot.h"
#include "language/eval_context.h"
#include "plot/draw_pass_state.h"
#include "plot/pen_colours.h"
#include "plot/plot_slice.h"
#include "plot/settings/style_schemes.h"
#include "tools/message_line.h"
#include "tools/pointer_readout.h"
#include "tools/tool_state.h"
#include "tools/transform_matrix.h"
#include "view/axis_settings.h"
#include "view/range_settings.h"
#include "view/view_slice.h"
#include "view/view_state.h"
#include "view/zoom_state.h"

namespace curvella {

struct Workspace {
  explicit Workspace(Prompts& p) : prompts(p) {}
  // Copying is deleted, which also rules out moving, so code can hold a reference to the one
  // workspace.
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;

  // Not owned: the object passed in must outlive the workspace.
  Prompts& prompts;
  EquationTable equations;
  EquationListState equationList;
  EvalContext eval;
  ViewState view;
  CalculationModes modes;
  TransformState transform;
  DrawAttTables drawAtt;
  PenColours pens;
  DrawPassState draw;
  AxisSettings axis;
  AxisAttList axisAtt;
  RangeSettings range;
  ToolState tools;
  ZoomState zoom;
  PointerReadout readout;
  MessageLineState messageLine;
  SliderList sliders;

  // The braces fill each slice by position, so their order has to follow the slice's own
  // declaration.
  DocumentSlice documentSlice() { return {equations, equationList, axis, axisAtt, view.ZoomScale}; }
  FormulaRows formulaRows() { return {equations, equationList}; }
  ViewSlice viewSlice() { return {view, axis, axisAtt, range, zoom}; }
  PlotSlice plotSlice() { return {equations, eval, view, axis, modes, transform, drawAtt, pens, draw}; }
};

}  // namespace curvella
