#pragma once
// The document layer's state over the plot's: the formula rows and what an
// equation file holds.
#include "document/document_slice.h"
#include "document/equation_list.h"
#include "support/plot_fixture.h"

namespace curvella::testing {

struct DocumentFixture : PlotFixture {
  EquationListState equationList;

  DocumentSlice documentSlice() { return {equations, equationList, axis, axisAtt, view.ZoomScale}; }
  FormulaRows formulaRows() { return {equations, equationList}; }
};

}  // namespace curvella::testing
