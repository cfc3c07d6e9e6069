/*
 * Checks the search for values of one variable at which the two sides of an equation meet. Each
 * test compiles an equation, sweeps a window through a shared helper and compares the results with
 * a tolerance, since the search reports approximate places.
 */
#include "language/find_roots.h"

#include <gtest/gtest.h>

#include <cmath>

#include "language/evaluator.h"
#include "language/start_view_scale.h"
#include "support/language_fixture.h"

namespace curvella {
namespace {

using testing::LanguageFixture;
using testing::StartViewScale;

// The start of the right side depends on the equation last compiled, so it is set anew before each
// search.
std::vector<double> Roots(LanguageFixture& t, int variable, double lo, double hi) {
  t.eval.RhsStart = FindRhsStart(t.Slot());
  std::vector<double> r;
  FindRoots(t.equations, t.eval, r, 0, variable, lo, hi, StartViewScale(variable));
  return r;
}

TEST(FindRoots, FindsBothMeetingPointsOfASquare) {
  LanguageFixture t;
  ASSERT_TRUE(t.Compile("x^(2)=1"));
  const auto r = Roots(t, 1, -2, 2);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0], -1, 0.04);
  EXPECT_NEAR(r[1], 1, 0.04);
}

TEST(FindRoots, SweepsTheChosenVariableAndKeepsTheOthers) {
  LanguageFixture t;
  ASSERT_TRUE(t.Compile("x^(2)+y^(2)=25"));
  // With x held at 3, y^2 must be 16, hence the meetings at -4 and 4.
  t.eval.VarX = 3;
  const auto r = Roots(t, 2, -10, 10);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_NEAR(r[0], -4, 0.2);
  EXPECT_NEAR(r[1], 4, 0.2);
  EXPECT_EQ(t.eval.VarX, 3);
  EXPECT_EQ(t.eval.EqError, 0);
}

TEST(FindRoots, FailingSamplesAndEmptyWindowsFindNothing) {
  LanguageFixture t;
  ASSERT_TRUE(t.Compile("log(x)=-1000"));
  // The logarithm fails for x up to 0, and those failures must not linger in EqError.
  EXPECT_TRUE(Roots(t, 1, -5, 5).empty());
  EXPECT_EQ(t.eval.EqError, 0);
  ASSERT_TRUE(t.Compile("x=1"));
  // A window of no width yields nothing even though it sits on the root.
  EXPECT_TRUE(Roots(t, 1, 1, 1).empty());
}

TEST(FindRoots, ASteepDipIsRefinedUntilItMeets) {
  LanguageFixture t;
  ASSERT_TRUE(t.Compile("abs(x-0.123)=0"));
  const auto r = Roots(t, 1, -5, 5);
  ASSERT_FALSE(r.empty());
  for (double v : r) EXPECT_NEAR(v, 0.123, 0.01);
}

}  // namespace
}  // namespace curvella
