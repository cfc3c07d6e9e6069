// Interval evaluation of compiled programs against the point evaluator:
// every value it returns inside a box lies in the box's interval, failures
// agree with the domain mark, and a box said to stay clear of 0 holds no
// sign change.
#include "language/interval_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "language/evaluator.h"
#include "support/equation_generator.h"
#include "support/language_fixture.h"

namespace curvella {
namespace {

using testing::EquationGenerator;
using testing::LanguageFixture;

// A point's gap as the evaluator gave it. When failed is set, value has no meaning and must not be
// compared with an interval.
struct Sample {
  double value;
  bool failed;
};

// Evaluates the gap at one point with z held at 0. EqError has to be cleared before the call,
// because failure is read from it afterwards and an error left by an earlier point would mark this
// one as failed too.
Sample GapAt(LanguageFixture& t, double x, double y) {
  t.eval.VarX = x, t.eval.VarY = y, t.eval.VarZ = 0, t.eval.EqError = 0;
  const double v = EvalGap(t.Slot(), t.eval);
  return {v, t.eval.EqError != 0};
}

// Supplies the optional centre sample of an evaluation. Where the gap fails at the centre there is
// no value to offer, so the evaluator is called as if no centre were known.
std::optional<CentreSample> CentreOf(LanguageFixture& t, const EvalBox& box) {
  const double cx = box.x.lo + (box.x.hi - box.x.lo) / 2, cy = box.y.lo + (box.y.hi - box.y.lo) / 2;
  const Sample s = GapAt(t, cx, cy);
  if (s.failed) return std::nullopt;
  return CentreSample{cx, cy, s.value};
}

// The box's corners, edge midpoints and random points inside it.
std::vector<std::pair<double, double>> PointsIn(const EvalBox& b, std::mt19937& rng) {
  std::vector<std::pair<double, double>> points;
  // These loops give nine points, the centre among them. The min matters at factor 1, where lo +
  // (hi - lo) can round to just above hi and leave the box.
  for (double fx : {0.0, 0.5, 1.0})
    for (double fy : {0.0, 0.5, 1.0})
      points.push_back(
          {std::min(b.x.hi, b.x.lo + fx * (b.x.hi - b.x.lo)), std::min(b.y.hi, b.y.lo + fy * (b.y.hi - b.y.lo))});
  std::uniform_real_distribution<double> ux(b.x.lo, b.x.hi), uy(b.y.lo, b.y.hi);
  for (int i = 0; i < 24; ++i) points.push_back({ux(rng), uy(rng)});
  return points;
}

::testing::AssertionResult Encloses(LanguageFixture& t, const EvalBox& box, const BoxEnclosure& e, std::mt19937& rng) {
  // The flags gather what the points show, and the marks are judged only after the loop, since a
  // sign change needs two points to be seen.
  bool positive = false, negative = false, zero = false, failed = false, defined = false;
  for (const auto& [x, y] : PointsIn(box, rng)) {
    const Sample s = GapAt(t, x, y);
    // A failed point has no value to hold against the hull; it can only contradict the claim that
    // the gap is defined everywhere.
    if (s.failed) {
      failed = true;
      continue;
    }
    defined = true;
    if (!e.hull.Contains(s.value))
      return ::testing::AssertionFailure()
             << s.value << " at (" << x << ", " << y << ") outside [" << e.hull.lo << ", " << e.hull.hi << "]";
    positive |= s.value > 0;
    negative |= s.value < 0;
    zero |= s.value == 0;
  }
  // Points can refute Everywhere or Nowhere but not InPart, as a failing part may lie between
  // them. In the same way a true mayVanish is not refuted here.
  if (failed && e.defined == Definedness::Everywhere) return ::testing::AssertionFailure() << "fails somewhere";
  if (defined && e.defined == Definedness::Nowhere) return ::testing::AssertionFailure() << "defined somewhere";
  // Across a pole the sign may change without passing 0.
  if (!e.mayVanish && (zero || (e.continuous && positive && negative)))
    return ::testing::AssertionFailure() << "vanishes";
  return ::testing::AssertionSuccess();
}

// Both seeds are fixed, so a failure can be repeated. The counters at the end guard against an
// evaluator that passes by being vague.
TEST(IntervalProgram, HoldsEveryValueOfThePointEvaluatorOverRandomBoxes) {
  EquationGenerator gen(20270104);
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> centre(-6, 6);
  // These are powers of ten, so w and h run from 1e-12 to 10. They are half widths: an exponent of
  // -3 gives w = 0.001 and a box 0.002 wide.
  std::uniform_real_distribution<double> logWidth(-12, 1);
  IntervalEvaluator evaluator;
  int boxes = 0, cleared = 0, inPart = 0, nowhere = 0;
  for (int n = 0; n < 3000; ++n) {
    LanguageFixture t;
    const std::string eq = gen.Equation();
    t.equations.boxes[0].sourceText = eq;
    // Generated equations that do not compile are skipped. Each one that does adds 6 boxes times 2
    // runs, so the floor of 20000 needs at least 1667 of the 3000 to compile.
    if (!CompileEquations(t.equations, t.eval, false, nullptr)) continue;
    for (int b = 0; b < 6; ++b) {
      const double cx = centre(rng), cy = centre(rng);
      const double w = std::pow(10, logWidth(rng)), h = std::pow(10, logWidth(rng));
      const EvalBox box{{cx - w, cx + w}, {cy - h, cy + h}};
      // The enclosure must hold with and without the centre sample, so each box is judged and
      // counted twice.
      for (bool withCentre : {false, true}) {
        const BoxEnclosure e =
            evaluator.Evaluate(t.Slot().Compiled.Gap, box, withCentre ? CentreOf(t, box) : std::nullopt);
        ASSERT_TRUE(Encloses(t, box, e, rng))
            << eq << " over [" << box.x.lo << ", " << box.x.hi << "] x [" << box.y.lo << ", " << box.y.hi << "]";
        ++boxes;
        cleared += !e.mayVanish;
        inPart += e.defined == Definedness::InPart;
        nowhere += e.defined == Definedness::Nowhere;
      }
    }
  }
  // Every outcome must be exercised.
  EXPECT_GT(boxes, 20000);
  // Answering "may vanish" for every box would pass all the checks in Encloses; this bound and the
  // two after it demand definite answers as well.
  EXPECT_GT(cleared, boxes / 10);
  EXPECT_GT(inPart, 200);
  EXPECT_GT(nowhere, 500);
}

struct BoxCase {
  const char* name;
  std::string equation;
  EvalBox box;
  bool mayVanish;
  Definedness defined;
  bool continuous;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class IntervalBoxes : public ::testing::TestWithParam<BoxCase> {};

// Unlike the random test, this one wants the exact marks, so an answer that is sound but too
// cautious fails too. The centre sample must not change any of them.
TEST_P(IntervalBoxes, MarksDomainContinuityAndZero) {
  const BoxCase& c = GetParam();
  LanguageFixture t;
  ASSERT_TRUE(t.Compile(c.equation));
  IntervalEvaluator evaluator;
  for (bool withCentre : {false, true}) {
    const BoxEnclosure e =
        evaluator.Evaluate(t.Slot().Compiled.Gap, c.box, withCentre ? CentreOf(t, c.box) : std::nullopt);
    EXPECT_EQ(e.mayVanish, c.mayVanish) << withCentre;
    EXPECT_EQ(e.defined, c.defined) << withCentre;
    EXPECT_EQ(e.continuous, c.continuous) << withCentre;
  }
}

// About 1.5e-9 above the double 0.1. The equation x=0.1 is expected to vanish here and not at the
// double 0.1, so the two point boxes tell the precisions apart.
constexpr double F01 = 0.100000001490116119384765625;  // 0.1 in single precision

// PoleOfReciprocal: with x within 0.01 of 0, 1/x is at least 100 in size, so y between -1 and 1
// never meets it although the gap changes sign. PoleOfTangent is alike: pi/2 lies between 1.5 and
// 1.6, where the tangent goes from about 14 to about -34. JumpOfMod expects a jump between 2.4 and
// 2.6, as when x is rounded first: 2 mod 3 is 2, 3 mod 3 is 0, and y from 0.5 to 0.9 meets
// neither. Where nothing is defined, the case expects no zero and no break.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntervalBoxes,
    ::testing::Values(
        BoxCase{"CircleCrossing", "x^(2)+y^(2)=1", {{0.9, 1.1}, {-0.1, 0.1}}, true, Definedness::Everywhere, true},
        BoxCase{"CircleInside", "x^(2)+y^(2)=1", {{0.1, 0.2}, {0.1, 0.2}}, false, Definedness::Everywhere, true},
        BoxCase{"NoRealPoint",
                "(x^(2)+y^(2)-1)^(2)+0.005=0",
                {{0.99, 1.01}, {-0.01, 0.01}},
                false,
                Definedness::Everywhere,
                true},
        BoxCase{"LnAllNegative", "y=ln(x)", {{-2, -1}, {0, 1}}, false, Definedness::Nowhere, true},
        BoxCase{"LnAcrossZero", "y=ln(x)", {{-1, 1}, {-1, 1}}, true, Definedness::InPart, true},
        BoxCase{"RootOfNegative", "y=\xD6(x)", {{-3, -2}, {0, 1}}, false, Definedness::Nowhere, true},
        BoxCase{"AsinOutside", "y=asin(x)", {{0.5, 2}, {0, 1}}, true, Definedness::InPart, true},
        BoxCase{"PoleOfReciprocal", "y=1/x", {{-0.01, 0.01}, {-1, 1}}, false, Definedness::InPart, false},
        BoxCase{"PoleOfTangent", "tan(y)=x", {{-1, 1}, {1.5, 1.6}}, false, Definedness::Everywhere, false},
        BoxCase{"JumpOfMod", "y=x mod 3", {{2.4, 2.6}, {0.5, 0.9}}, false, Definedness::Everywhere, false},
        BoxCase{"ModBetweenJumps", "y=x mod 3", {{1.6, 2.4}, {1.5, 2.5}}, true, Definedness::Everywhere, true},
        BoxCase{"AsinNowhere", "y=asin(abs(x)+2)", {{1, 2}, {0, 1}}, false, Definedness::Nowhere, true},
        BoxCase{"SinglePrecisionLiteral", "x=0.1", {{0.1, 0.1}, {0, 1}}, false, Definedness::Everywhere, true},
        BoxCase{"SinglePrecisionHit", "x=0.1", {{F01, F01}, {0, 1}}, true, Definedness::Everywhere, true},
        // 1e16 + 1 rounds to 1e16: the point evaluator finds the sides equal.
        BoxCase{"RoundedSum", "x+1=x", {{1e16, 1e16}, {0, 1}}, true, Definedness::Everywhere, true}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
