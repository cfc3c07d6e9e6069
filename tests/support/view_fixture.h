#pragma once
// The view layer's state over the language's; equations compile for the
// area the view shows.
#include "support/language_fixture.h"
#include "view/axis_settings.h"
#include "view/range_settings.h"
#include "view/view_slice.h"
#include "view/view_state.h"
#include "view/zoom_state.h"

namespace curvella::testing {

struct ViewFixture : EquationFixture {
  ViewState view;
  AxisSettings axis;
  AxisAttList axisAtt;
  RangeSettings range;
  ZoomState zoom;

  ViewSlice viewSlice() { return {view, axis, axisAtt, range, zoom}; }

 protected:
  bool CompilesFor3D() const override { return view.View3D; }
};

}  // namespace curvella::testing
