#pragma once
// What an equation file holds: the boxes with their drawing styles, and the
// axis setup with the view on show (its centre, and the zoom that Save
// folds into the units).
#include "document/equation_list.h"
#include "view/axis_settings.h"

namespace curvella {

struct DocumentSlice {
  EquationTable& equations;
  EquationListState& equationList;
  AxisSettings& axis;
  AxisAttList& axisAtt;
  double& zoomScale;
};

}  // namespace curvella
