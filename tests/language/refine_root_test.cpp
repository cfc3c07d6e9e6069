/*
 * Checks how a root found by sampling is narrowed to nearly full double precision. The bracketed
 * search is first held against the plain one, meeting by meeting. Its first bracket is then passed
 * to the refinement, which is judged by the root returned and by the variables and error state it
 * leaves behind. A last case hands over a bracket that contains a pole instead of a root.
 */
#include "language/refine_root.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "language/evaluator.h"
#include "language/start_view_scale.h"
#include "support/language_fixture.h"

namespace curvella {
namespace {

using testing::LanguageFixture;
using testing::StartViewScale;

// Sets the start of the right side from the compiled slot, then searches with the same scale as
// the plain search, so that the two lists can be compared entry by entry.
std::vector<RootBracket> Brackets(LanguageFixture& t, int variable, double lo, double hi) {
  t.eval.RhsStart = FindRhsStart(t.Slot());
  std::vector<RootBracket> r;
  FindRootBrackets(t.equations, t.eval, r, 0, variable, lo, hi, StartViewScale(variable));
  return r;
}

// The bracketed search reports the meetings the plain one does, and each
// lies between the samples around it, the refined dips included.
TEST(FindRootBrackets, HoldEachMeetingTheSearchRecords) {
  struct Case {
    const char* equation;
    double root;
  };
  for (const Case& c : {Case{"x^(2)=1", 1}, Case{"abs(x-0.123)=0", 0.123}, Case{"sin(x)=0.5", std::asin(0.5)}}) {
    LanguageFixture t;
    ASSERT_TRUE(t.Compile(c.equation));
    std::vector<double> plain;
    FindRoots(t.equations, t.eval, plain, 0, 1, -2, 2, StartViewScale(1));
    const auto brackets = Brackets(t, 1, -2, 2);
    ASSERT_EQ(brackets.size(), plain.size()) << c.equation;
    for (std::size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(brackets[i].at, plain[i]);
      EXPECT_LE(brackets[i].lo, brackets[i].at);
      EXPECT_GE(brackets[i].hi, brackets[i].at);
      EXPECT_GE(brackets[i].lo, -2);
      EXPECT_LE(brackets[i].hi, 2);
    }
    // Meetings come in ascending order, so for x^(2)=1 the last bracket is the one around 1, not
    // -1.
    const auto& last = brackets.back();
    EXPECT_LE(last.lo, c.root) << c.equation;
    EXPECT_GE(last.hi, c.root) << c.equation;
  }
}

struct RefineCase {
  const char* name;
  const char* equation;
  double expected;
  double tolerance;
};
void PrintTo(const RefineCase& c, std::ostream* os) { *os << c.name; }

class RefineRootTest : public ::testing::TestWithParam<RefineCase> {};

TEST_P(RefineRootTest, ReachesTheRootTheEquationHolds) {
  const RefineCase& c = GetParam();
  LanguageFixture t;
  ASSERT_TRUE(t.Compile(c.equation));
  // An arbitrary value in a variable the equations do not use; it must still be there after the
  // refinement.
  t.eval.VarY = 7;
  // Starting at -0.9 leaves out the negative root of x^(2)=2, so the front bracket belongs to the
  // positive one.
  const auto brackets = Brackets(t, 1, -0.9, 5);
  ASSERT_FALSE(brackets.empty());
  const double root = RefineRoot(t.Slot(), t.eval, 1, brackets.front());
  EXPECT_NEAR(root, c.expected, c.tolerance);
  // The swept variable is left at exactly the root returned, not at the last point tried.
  EXPECT_EQ(t.eval.VarX, root);
  EXPECT_EQ(t.eval.VarY, 7);
  EXPECT_EQ(t.eval.EqError, 0);
}

// The gap between doubles from 1 to 2. Between 2 and 4 it is twice as wide, so 4 of these at e
// allow the same two steps as 2 at the square root of two.
constexpr double Ulp = std::numeric_limits<double>::epsilon();

// A tolerance of 0 demands the exact double. The single nearest to 0.123 lies within 4e-9 of it,
// which the 1e-8 of the kink admits.
INSTANTIATE_TEST_SUITE_P(Cases, RefineRootTest,
                         ::testing::Values(
                             // Crossings narrow to neighbouring doubles.
                             RefineCase{"SquareRootOfTwo", "x^(2)=2", std::sqrt(2.0), 2 * Ulp},
                             RefineCase{"CubeRootOfTwo", "x^(3)=2", std::cbrt(2.0), 2 * Ulp},
                             RefineCase{"ExpOfLog", "ln(x)=1", std::exp(1.0), 4 * Ulp},
                             // A crossing at zero is met exactly, not approached through tiny numbers.
                             RefineCase{"CubeAtZero", "x^(3)=0", 0, 0},
                             // A touch holds about half the digits; exact ones come out exact.
                             RefineCase{"TouchAtOne", "(x-1)^(2)=0", 1, 0}, RefineCase{"TouchAtZero", "x^(2)=0", 0, 0},
                             RefineCase{"KinkAtASingle", "abs(x-0.123)=0", 0.123, 1e-8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RefineRoot, KeepsTheSampleWhenTheSignChangesAcrossAPole) {
  LanguageFixture t;
  ASSERT_TRUE(t.Compile("1/(x-0.5)=0"));
  // The sample is 100 in a bracket from 0 to 200. The left side is -2 at 0 and about 0.005 at 200,
  // yet it changes sign only at the pole at 0.5, so the sample comes back unchanged.
  EXPECT_EQ(RefineRoot(t.Slot(), t.eval, 1, {100, 0, 200}), 100);
  EXPECT_EQ(t.eval.EqError, 0);
}

}  // namespace
}  // namespace curvella
