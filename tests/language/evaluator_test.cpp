/*
 * Pins down the values and failures of equation evaluation. A table of equations, each compiled in
 * a fresh fixture, has its right side evaluated by the token walk and by the compiled form, and
 * both must give the one expected outcome. Two further tests cover what the table does not reach:
 * token positions within an equation, and the helpers that evaluate a box only if it has the
 * matching explicit form.
 */
#include "language/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/evaluate.h"
#include "support/language_fixture.h"

namespace curvella {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using testing::EvalByTokens;
using testing::EvalCompiled;
using testing::LanguageFixture;

// Each open must hold exactly one "(", since one ")" is added per level: depth 2 with "sin(" and
// "x" gives "y=sin(sin(x))".
std::string Nested(const char* open, int depth, const char* inner) {
  std::string s = "y=";
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += ")";
  return s;
}

// The leading x counts as the first term, so count 3 with "0" gives "y=x+0+0".
std::string Terms(int count, const char* term) {
  std::string s = "y=x";
  for (int i = 1; i < count; ++i) s += std::string("+") + term;
  return s;
}

struct EvalCase {
  const char* name;
  std::string equation;
  double x, y;
  double expected;  // ignored when the evaluation must fail
  bool fails;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// case.
void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.name; }

class Evaluate : public ::testing::TestWithParam<EvalCase> {};

TEST_P(Evaluate, RightSideByBothEngines) {
  const EvalCase& c = GetParam();
  LanguageFixture t;
  // Cases that must fail still have to compile; their failure belongs to the evaluation.
  ASSERT_TRUE(t.Compile(c.equation));
  for (const auto& r : {EvalByTokens(t, 0, true, c.x, c.y), EvalCompiled(t, 0, true, c.x, c.y)}) {
    EXPECT_EQ(r.failed, c.fails) << c.equation;
    if (!c.fails) {
      // Compared exactly, without a tolerance, so expected values must be computed with the same
      // precision and formula as the engines use.
      EXPECT_EQ(r.value, c.expected) << c.equation;
    }
  }
}

// Pi here is a single-precision constant, so doubling a double-precision pi would not match.
const double kTwoPi = static_cast<double>(static_cast<float>(2 * static_cast<double>(3.141592f)));
// Arc cosine by way of arc tangent, with 0.25 as the square of 0.5: -pi/6 + pi/2 = pi/3. The last
// bits may differ from std::acos.
const double kAcosHalf = std::atan(-0.5 / std::sqrt(1 - 0.25)) + 2 * std::atan(1.0);

// Some results are easy to misjudge. x/2y runs left to right, so 6/2*3 is 9, and sin 2x at 3 is
// sin(2)*3. Mod rounds its operands first, halves to even: 7.4 mod 2.6 is 7 mod 3 = 1, and a
// divisor of 0.4 becomes 0 and fails. Eleven nested sines or 51 terms fail at x = 1, yet the same
// depth or count passes when the values are zero. Names must be unique and alphanumeric, as
// GoogleTest builds test names from them.
INSTANTIATE_TEST_SUITE_P(
    Evaluator, Evaluate,
    ::testing::Values(
        EvalCase{"ZeroTimesXPlusOne", "y=0x+1", 7, 0, 1, false},
        // A point that is no number fails where it is read, even where atan
        // or abs would turn it into one; a variable not read does not count.
        EvalCase{"AtanOfAnInfinitePoint", "y=atan(x)", kInf, 0, 0, true},
        EvalCase{"AtanOfTheSizeOfAnInfinitePoint", "y=atan(abs(x))", -kInf, 0, 0, true},
        EvalCase{"QuotientByANaNPoint", "y=1/x", kNaN, 0, 0, true},
        EvalCase{"AnUnreadNaN", "y=atan(x)", 0, kNaN, 0, false},
        EvalCase{"SinOfZeroPlusX", "y=sin(0)+x", 3, 0, 3, false},
        EvalCase{"TwoPi", "y=2p", 0, 0, kTwoPi, false},
        EvalCase{"XCosX", "y=x cos x", 0, 0, 0, false},
        EvalCase{"TwiceAcosOfAHalf", "y=2acos(0.5)", 0, 0, 2 * kAcosHalf, false},
        EvalCase{"TwiceRootOfNine", "y=2\xD6(9)", 0, 0, 6, false},
        EvalCase{"SinglePrecisionProduct", "y=0.1*0.1", 0, 0, static_cast<double>(0.1f * 0.1f), false},
        EvalCase{"OneOverZeroFails", "y=1/x", 0, 0, 0, true},
        EvalCase{"LogOfNegativeFails", "y=log(x)", -1, 0, 0, true},
        EvalCase{"LogOfZeroFails", "y=log(x)", 0, 0, 0, true},
        EvalCase{"AsinOfOneFails", "y=asin(x)", 1, 0, 0, true},
        EvalCase{"AcosOfMinusOneFails", "y=acos(x)", -1, 0, 0, true},
        EvalCase{"RootOfNegativeFails", "y=\xD6(x)", -1, 0, 0, true},
        EvalCase{"HalfPowerOfNegativeFails", "y=x^(0.5)", -4, 0, 0, true},
        EvalCase{"NegativePowerOfZeroFails", "y=x^(-1)", 0, 0, 0, true},
        EvalCase{"CubeOfNegative", "y=x^(3)", -2, 0, -8, false},
        EvalCase{"PowerOverflowFails", "y=10^(400)", 0, 0, 0, true},
        EvalCase{"ProductOverflowFails", "y=x*x*x", 1e200, 0, 0, true},
        EvalCase{"DivisionByOverflowFails", "y=1/(x*x)", 1e200, 0, 0, true},
        EvalCase{"ModRoundsTwoAndAHalfToTwo", "y=x mod 2", 2.5, 0, 0, false},
        EvalCase{"ModRoundsThreeAndAHalfToFour", "y=x mod 2", 3.5, 0, 0, false},
        EvalCase{"ModOfFractions", "y=7.4 mod 2.6", 0, 0, 1, false},
        EvalCase{"ModOfNegative", "y=x mod 3", -7, 0, -1, false},
        EvalCase{"ModByRoundedZeroFails", "y=7 mod x", 0.4, 0, 0, true},
        EvalCase{"DivideByImplicitProduct", "y=x/2y", 6, 3, 9, false},
        EvalCase{"TimesImplicitProduct", "y=x*2y", 2, 3, 12, false},
        EvalCase{"PowerBeforeTimes", "y=2*3^(2)", 0, 0, 18, false},
        EvalCase{"DivisionLeftToRight", "y=8/2/2", 0, 0, 2, false},
        EvalCase{"SinWithoutBrackets", "y=sin 2x", 3, 0, 3 * std::sin(2.0), false},
        EvalCase{"MinusAfterPower", "y=-x^(2)", 3, 0, -9, false},
        EvalCase{"ImplicitBracketProducts", "y=2(x+1)(x-1)", 3, 0, 16, false},
        EvalCase{"TanAtHalfPi", "y=tan(x)", std::atan(1.0) * 2, 0, std::tan(std::atan(1.0) * 2), false},
        EvalCase{"TenNestedSines", Nested("sin(", 10, "x"), 1, 0, [] { double v = 1; for (int i = 0; i < 10; ++i) v = std::sin(v); return v; }(), false},
        EvalCase{"ElevenNestedSinesFail", Nested("sin(", 11, "x"), 1, 0, 0, true},
        EvalCase{"ElevenNestedConstantSines", Nested("sin(", 11, "0x"), 1, 0, 0, false},
        EvalCase{"FiftyTerms", Terms(50, "x"), 1, 0, 50, false},
        EvalCase{"FiftyOneTermsFail", Terms(51, "x"), 1, 0, 0, true},
        EvalCase{"FiftyOneTermsAtZero", Terms(51, "x"), 0, 0, 0, false},
        EvalCase{"SixtyTermsOfZero", Terms(60, "0"), 2, 0, 2, false}),
    [](const ::testing::TestParamInfo<EvalCase>& info) { return std::string(info.param.name); });

// Tokens count from 1: 2, p, = and x sit at 1 to 4, so the right side starts at 4.
TEST(Evaluator, BothSidesAndTheRightSideStart) {
  LanguageFixture t;
  ASSERT_TRUE(t.Compile("2p=x+1"));
  EXPECT_EQ(FindRhsStart(t.Slot()), 4);
  EXPECT_EQ(EvalByTokens(t, 0, false, 5).value, kTwoPi);
  EXPECT_EQ(EvalByTokens(t, 0, true, 5).value, 6);
  int pos = 1;
  EvalTokens(pos, t.Slot(), 0, t.eval);
  EXPECT_EQ(pos, 3);  // stopped on "="
}

TEST(Evaluator, ExplicitHelpersEvaluateOnlyTheirType) {
  LanguageFixture t;
  ASSERT_TRUE(t.CompileBoxes({"y=x+1", "z=x*y", "x^(2)+y^(2)=1"}));
  t.eval.VarX = 2;
  t.eval.VarY = 5;
  // A stale failure, to show that the helper clears the flag before it evaluates.
  t.eval.EqError = -1;
  EXPECT_EQ(EvalExplicit2D(t.equations, t.eval, 0), 3);
  EXPECT_EQ(t.eval.EqError, 0);
  EXPECT_EQ(t.eval.RhsStart, 3);
  EXPECT_EQ(EvalExplicit3D(t.equations, t.eval, 1), 10);
  // A box of another form gives 0, not its value: x*y would be 10 here.
  EXPECT_EQ(EvalExplicit2D(t.equations, t.eval, 1), 0);
  EXPECT_EQ(EvalExplicit2D(t.equations, t.eval, 2), 0);
}

}  // namespace
}  // namespace curvella
