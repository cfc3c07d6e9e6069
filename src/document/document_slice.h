#pragma once
// What an equation file holds: the boxes with their drawing styles, and the
// axis setup.
#include "document/equation_list.h"
#include "view/axis_settings.h"

namespace curvella {

struct DocumentSlice {
  EquationTable& equations;
  EquationListState& equationList;
  AxisSettings& axis;
  AxisAttList& axisAtt;
};

}  // namespace curvella
