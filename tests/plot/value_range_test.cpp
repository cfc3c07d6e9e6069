/*
 * Checks the lowest value and the extent of the values that an equation takes within the visible
 * range. Each case goes through RangeOf, which compiles the equation in a fresh fixture, derives
 * the visible range around the case's centre and asks for either the curve's or the surface's
 * range. The two parameterised suites share the case type and differ only in that choice.
 */
#include "plot/value_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plot/draw_context.h"
#include "support/plot_fixture.h"

namespace curvella {
namespace {

using testing::PlotFixture;

struct RangeCase {
  std::string name;
  std::string equation;
  // Shifts the visible range: a centre of -20 shows x from -25 to -15, where log(x) fails at every
  // sample.
  WorldPoint3 centre;
  // The span is the highest value less the lowest. A tolerance of 0 demands an exact match.
  double origin, span, tolerance;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
std::string CaseName(const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; }

GradientSpan RangeOf(const RangeCase& c, bool surface) {
  PlotFixture t;
  EXPECT_TRUE(t.Compile(c.equation));
  const VisibleRange visible = EquationVisibleRange(t.view, c.centre);
  return surface ? SurfaceValueRange(t.equations, t.eval, t.view, 0, visible)
                 : CurveValueRange(t.equations, t.eval, t.view, 0, visible);
}

// The default view shows x and y (and z) from -5 to 5; samples fall on whole x.
class CurveRange : public ::testing::TestWithParam<RangeCase> {};

// Values outside the view are held at its edge: y=x+100 runs from 95 to 105, so its origin is 5
// and its span 0. For y=1/(x*x) the sample at 0 is left out, and the rest run from 1/25 at x=5 to
// 1 at x=1.
TEST_P(CurveRange, OriginAndSpan) {
  const RangeCase& c = GetParam();
  const GradientSpan r = RangeOf(c, false);
  EXPECT_NEAR(r.origin, c.origin, c.tolerance);
  EXPECT_NEAR(r.span, c.span, c.tolerance);
}

// A failed sample evaluates to 0 here, which would stretch these ranges
// down to 0 if it counted.
INSTANTIATE_TEST_SUITE_P(
    ValueRange, CurveRange,
    ::testing::Values(
        RangeCase{"Line", "y=x", {}, -5, 10, 0}, RangeCase{"InsideView", "y=x/10", {}, -0.5, 1, 1e-15},
        RangeCase{"Flat", "y=3", {}, 3, 0, 0}, RangeCase{"AboveView", "y=x+100", {}, 5, 0, 0},
        RangeCase{"BelowView", "y=x-100", {}, -5, 0, 0},
        RangeCase{"ReciprocalFailsAtZero", "y=1/(x*x)", {}, 1.0 / 25, 1 - 1.0 / 25, 1e-7},
        RangeCase{"LogFailsUpToZero", "y=log(x)", {}, 0, std::log10(5.0), 1e-7},
        RangeCase{
            "LogFailsUpToOne", "y=1/log(x)", {}, 1 / std::log10(5.0), 1 / std::log10(2.0) - 1 / std::log10(5.0), 1e-6},
        RangeCase{"AllFailed", "y=log(x)", {-20, 0, 0}, -5, 0, 0},
        RangeCase{"NotExplicitSamplesZero", "x^2+y^2=4", {}, 0, 0, 0}),
    CaseName);

class SurfaceRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SurfaceRange, OriginAndSpan) {
  const RangeCase& c = GetParam();
  const GradientSpan r = RangeOf(c, true);
  EXPECT_NEAR(r.origin, c.origin, c.tolerance);
  EXPECT_NEAR(r.span, c.span, c.tolerance);
}

// For z=1/(x*x+y*y) the lowest value is 1/50 at the corner (5,5) and the highest is 1 at (1,0).
// z=x*y would reach from -25 to 25 but is cut to -5 to 5.
INSTANTIATE_TEST_SUITE_P(ValueRange, SurfaceRange,
                         ::testing::Values(RangeCase{"ClippedToView", "z=x*y", {}, -5, 10, 0},
                                           RangeCase{"InsideView", "z=x/10", {}, -0.5, 1, 1e-15},
                                           RangeCase{
                                               "FailsAtCentre", "z=1/(x*x+y*y)", {}, 1.0 / 50, 1 - 1.0 / 50, 1e-7},
                                           RangeCase{"AllFailed", "z=log(x)", {-20, 0, 0}, -5, 0, 0},
                                           // Solutions are found to within one search step of a tenth.
                                           RangeCase{"ImplicitSphere", "x^2+y^2+z^2=16", {}, -4, 8, 0.2}),
                         CaseName);

}  // namespace
}  // namespace curvella
