#include "plot/pass_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/axis_framing.h"
#include "plot/draw_driver.h"
#include "support/prepared_slot_fixture.h"

namespace curvella {
namespace {

struct BoxesCase {
  const char* name;
  std::vector<std::string> boxes;  // ticked, from box 0; "" is an empty box
  bool endsIn3D;
};

void PrintTo(const BoxesCase& c, std::ostream* os) { *os << c.name; }

class PassEnd : public ::testing::TestWithParam<BoxesCase> {};

// A render makes only the area it writes, chosen before the pass: the
// choice must be the area the pass itself ends in.
TEST_P(PassEnd, IsKnownBeforeThePass) {
  testing::PlotFixture t;
  for (std::size_t i = 0; i < GetParam().boxes.size(); ++i) {
    t.equations.boxes[i].sourceText = GetParam().boxes[i];
    t.equations.boxes[i].ticked = true;
  }
  const bool predicted = PassEndsIn3D(t.equations, t.eval);
  EXPECT_EQ(predicted, GetParam().endsIn3D);
  testing::RecordingSurface area2D, area3D;
  AxisFraming framing(t.viewSlice());
  testing::ScriptedHooks hooks;
  Faults faults;
  if (DrawOnto(t.plotSlice(), {&area2D, &area3D, &framing}, hooks, faults))
    EXPECT_EQ(t.view.View3D, predicted);
  else
    EXPECT_FALSE(predicted) << "a pass that fails draws nothing, in 2D";
}

INSTANTIATE_TEST_SUITE_P(RenderView, PassEnd,
                         ::testing::Values(BoxesCase{"Curve", {"y=x"}, false}, BoxesCase{"Surface", {"z=x*y"}, true},
                                           BoxesCase{"ImplicitSurface", {"x^2+y^2+z^2=9"}, true},
                                           // The last drawn box decides, whatever came before.
                                           BoxesCase{"CurveThenSurface", {"y=x", "z=x*y"}, true},
                                           BoxesCase{"SurfaceThenCurve", {"z=x*y", "x^2+y^2=4"}, false},
                                           // An empty box draws nothing and switches nothing.
                                           BoxesCase{"SurfaceThenEmptyBox", {"z=x*y", ""}, true},
                                           BoxesCase{"OnlyAnEmptyBox", {""}, false},
                                           BoxesCase{"Fault", {"z=x*y", "y=(x"}, false}),
                         [](const ::testing::TestParamInfo<BoxesCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
