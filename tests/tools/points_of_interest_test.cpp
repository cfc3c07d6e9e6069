/*
 * Compiles equations in the start-up view and compares the points found with values known from
 * algebra. Each test goes through Find, which fills the boxes and runs the search, and many then
 * pick one kind with OfKind. The tolerances are part of what is tested: points marked exact are
 * held to about 1e-12 or to equality, while touches and tangents get more room. Curves that share
 * whole stretches, poles and points outside the view must add nothing.
 */
#include "tools/points_of_interest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tools/start_view_fixture.h"

namespace curvella {
namespace {

using testing::StartViewFixture;
using Points = std::vector<PointOfInterest>;

// A failed compile is reported but does not stop the search, so a wrong equation may show up as a
// second failure in the caller.
Points Find(StartViewFixture& t, const std::vector<std::string>& equations, PointSearch search = PointSearch::All,
            int workers = 1) {
  EXPECT_TRUE(t.CompileBoxes(equations));
  return FindPointsOfInterest({t.equations, t.view, t.axis, workers}, search);
}

// Keeps the order of the search, so tests can index the result: within a kind, points run from
// left to right.
Points OfKind(const Points& points, PointKind kind) {
  Points out;
  for (const PointOfInterest& p : points)
    if (p.kind == kind) out.push_back(p);
  return out;
}

// Rounds to float and widens again: 0.1 becomes about 0.1000000015.
double Single(double v) { return static_cast<float>(v); }

TEST(PointsOfInterest, CubicHasThreeExactRootsTwoExtremaAndOneIntercept) {
  StartViewFixture t;
  const Points all = Find(t, {"y=x^(3)-x"});
  const Points roots = OfKind(all, PointKind::Root);
  ASSERT_EQ(roots.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(roots[i].x, i - 1, 1e-12);
    EXPECT_EQ(roots[i].y, 0);
    EXPECT_TRUE(roots[i].exact);
  }
  const Points maxima = OfKind(all, PointKind::Maximum), minima = OfKind(all, PointKind::Minimum);
  ASSERT_EQ(maxima.size(), 1u);
  ASSERT_EQ(minima.size(), 1u);
  const double top = 1 / std::sqrt(3.0);
  EXPECT_NEAR(maxima[0].x, -top, 1e-8);
  EXPECT_NEAR(minima[0].x, top, 1e-8);
  // Taking y from the x that was found keeps the looser tolerance of x out of this check.
  for (const PointOfInterest& e : {maxima[0], minima[0]}) EXPECT_NEAR(e.y, e.x * e.x * e.x - e.x, 1e-12);
  const Points intercepts = OfKind(all, PointKind::YIntercept);
  ASSERT_EQ(intercepts.size(), 1u);
  EXPECT_EQ(intercepts[0].y, 0);
  // The origin counts twice, as a root and as the intercept: 3 + 2 + 1 = 6.
  EXPECT_EQ(all.size(), 6u);
}

// Adding the equations gives 2x^2 = 18, so x is 3 or -3; subtracting gives 2y^2 = 14, so y is the
// root of 7 with either sign.
TEST(PointsOfInterest, CircleMeetsHyperbolaInFourPointsSolvedInBothVariables) {
  StartViewFixture t;
  const Points crossings = Find(t, {"x^(2)+y^(2)=16", "x^(2)-y^(2)=2"}, PointSearch::Intersections);
  ASSERT_EQ(crossings.size(), 4u);
  const double x = 3, y = std::sqrt(7.0);
  for (const PointOfInterest& p : crossings) {
    EXPECT_NEAR(std::fabs(p.x), x, 1e-12);
    EXPECT_NEAR(std::fabs(p.y), y, 1e-12);
    EXPECT_EQ(p.box, 0);
    EXPECT_EQ(p.otherBox, 1);
    EXPECT_TRUE(p.exact);
  }
  EXPECT_LT(crossings[0].x, 0);
  EXPECT_LT(crossings[0].y, crossings[1].y);  // sorted by x, then y
}

TEST(PointsOfInterest, LineMeetsCircleExactlyTwice) {
  StartViewFixture t;
  const Points crossings = Find(t, {"y=x", "x^(2)+y^(2)=2"}, PointSearch::Intersections);
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_EQ(crossings[0].x, -1);
  EXPECT_EQ(crossings[0].y, -1);
  EXPECT_EQ(crossings[1].x, 1);
  EXPECT_EQ(crossings[1].y, 1);
}

// Unit circles with centres 2 apart touch at (1,0) without crossing, so the point is only
// approximate. At 2.1 apart a gap of 0.1 remains and must not pass for a touch. Equal circles meet
// everywhere and give no points.
TEST(PointsOfInterest, ImplicitCurvesThatTouchMeetOnceApproximately) {
  StartViewFixture t;
  const Points touch = Find(t, {"x^(2)+y^(2)=1", "(x-2)^(2)+y^(2)=1"}, PointSearch::Intersections);
  ASSERT_EQ(touch.size(), 1u);
  EXPECT_NEAR(touch[0].x, 1, 1e-6);
  EXPECT_NEAR(touch[0].y, 0, 1e-6);
  EXPECT_FALSE(touch[0].exact);
  StartViewFixture apart;
  EXPECT_TRUE(Find(apart, {"x^(2)+y^(2)=1", "(x-2.1)^(2)+y^(2)=1"}, PointSearch::Intersections).empty());
  StartViewFixture same;
  EXPECT_TRUE(Find(same, {"x^(2)+y^(2)=4", "x^(2)+y^(2)=4"}, PointSearch::Intersections).empty());
}

TEST(PointsOfInterest, ExplicitCurvesCrossAlongX) {
  StartViewFixture t;
  const Points crossings = Find(t, {"y=x^(2)", "y=x+2"}, PointSearch::Intersections);
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_NEAR(crossings[0].x, -1, 1e-12);
  EXPECT_NEAR(crossings[1].x, 2, 1e-12);
  EXPECT_NEAR(crossings[1].y, 4, 1e-12);
}

// 1/x changes sign at 0 without being zero there, so a sign change alone must not make a root. The
// tangent adds poles at plus and minus pi/2 between its real roots; 2 pi already lies outside the
// range -5..5.
TEST(PointsOfInterest, PolesAreNeverRoots) {
  StartViewFixture t;
  EXPECT_TRUE(Find(t, {"y=1/x"}).empty());
  StartViewFixture tangent;
  const Points roots = Find(tangent, {"y=tan(x)"}, PointSearch::Roots);
  const Points onX = OfKind(roots, PointKind::Root);
  ASSERT_EQ(onX.size(), 3u);  // -pi, 0 and pi in the view
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(onX[i].x, (i - 1) * M_PI, 1e-12);
}

TEST(PointsOfInterest, LiteralsAreSinglePrecisionAsTheEvaluatorReadsThem) {
  StartViewFixture t;
  const Points roots = OfKind(Find(t, {"y=x^(2)-0.1"}, PointSearch::Roots), PointKind::Root);
  ASSERT_EQ(roots.size(), 2u);
  const double root = std::sqrt(Single(0.1));
  EXPECT_NEAR(roots[0].x, -root, 1e-15);
  EXPECT_NEAR(roots[1].x, root, 1e-15);
  // The two readings of 0.1 move the root by about 2.4e-9, enough to tell them apart.
  EXPECT_GT(std::fabs(roots[1].x - std::sqrt(0.1)), 1e-9);
}

// The parabola reaches zero at 1 without changing sign, so its root is not exact. At 1/3 the slope
// of the second curve jumps from -3 to 3 and is never zero, yet the minimum must be found there to
// 1e-15.
TEST(PointsOfInterest, ATouchIsApproximateACornerIsAnExtremum) {
  StartViewFixture t;
  const Points roots = OfKind(Find(t, {"y=(x-1)^(2)"}, PointSearch::Roots), PointKind::Root);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_NEAR(roots[0].x, 1, 1e-7);
  EXPECT_FALSE(roots[0].exact);
  StartViewFixture corner;
  const Points minima = OfKind(Find(corner, {"y=abs(3x-1)"}, PointSearch::Extrema), PointKind::Minimum);
  ASSERT_EQ(minima.size(), 1u);
  EXPECT_NEAR(minima[0].x, 1.0 / 3, 1e-15);
  EXPECT_NEAR(minima[0].y, 0, 1e-15);
}

TEST(PointsOfInterest, ImplicitCurvesHaveTheirHighestLowestLeftmostAndRightmostPoints) {
  StartViewFixture t;
  const Points all = Find(t, {"x^(2)+y^(2)=9"}, PointSearch::Extrema);
  const Points horizontal = OfKind(all, PointKind::HorizontalTangent);
  const Points vertical = OfKind(all, PointKind::VerticalTangent);
  ASSERT_EQ(horizontal.size(), 2u);
  ASSERT_EQ(vertical.size(), 2u);
  EXPECT_NEAR(horizontal[0].x, 0, 1e-8);
  EXPECT_NEAR(horizontal[0].y, -3, 1e-8);
  EXPECT_NEAR(vertical[1].x, 3, 1e-8);
  EXPECT_NEAR(vertical[1].y, 0, 1e-8);
  EXPECT_EQ(all.size(), 4u);
}

// The order is by kind before position: sorted by x alone, the root (3,0) would come last, but the
// last entry is the intercept (0,3).
TEST(PointsOfInterest, ImplicitCurvesMeetTheAxes) {
  StartViewFixture t;
  const Points all = Find(t, {"x^(2)+y^(2)=9"}, PointSearch::Roots);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].kind, PointKind::Root);
  EXPECT_EQ(all[0].x, -3);
  EXPECT_EQ(all[3].kind, PointKind::YIntercept);
  EXPECT_EQ(all[3].y, 3);
}

TEST(PointsOfInterest, CurvesLyingOnEachOtherOrOnTheAxisGiveNoEndlessPoints) {
  StartViewFixture t;
  EXPECT_TRUE(Find(t, {"y=x", "y=x"}, PointSearch::Intersections).empty());
  StartViewFixture axis;
  EXPECT_TRUE(OfKind(Find(axis, {"y=0"}), PointKind::Root).empty());
  // Steps that rest on the axis for a while: no end of a step is a root.
  StartViewFixture steps;
  EXPECT_TRUE(OfKind(Find(steps, {"y=x mod 2"}), PointKind::Root).empty());
}

// The root at 100 lies outside the view. The one at 0.5 lies inside, but its box is not ticked,
// and Find fills only box 0.
TEST(PointsOfInterest, OnlyThePointsInTheViewAndOnlyTheTickedCurves) {
  StartViewFixture t;
  t.equations.boxes[1].ticked = false;
  t.equations.boxes[1].sourceText = "y=x-0.5";
  const Points roots = Find(t, {"y=x-100"}, PointSearch::Roots);
  EXPECT_TRUE(roots.empty());
}

// Whole lists are compared, so neither the points nor their order may depend on the number of
// workers.
TEST(PointsOfInterest, TwoThreadsFindWhatOneFinds) {
  StartViewFixture one, two;
  const std::vector<std::string> curves{"y=sin(x)", "y=x/3", "x^(2)+y^(2)=9", "x*y=1", "y=x^(2)-2"};
  EXPECT_EQ(Find(one, curves, PointSearch::All, 1), Find(two, curves, PointSearch::All, 2));
}

// The y-intercept belongs to the search for roots, and the tangent points of implicit curves to
// the search for extrema.
TEST(PointsOfInterest, KindsHaveTheirNamesAndSearches) {
  EXPECT_EQ(PointKindName(PointKind::YIntercept), "y-intercept");
  EXPECT_EQ(PointKindName(PointKind::HorizontalTangent), "horizontal-tangent");
  EXPECT_TRUE(SearchFinds(PointSearch::Roots, PointKind::YIntercept));
  EXPECT_TRUE(SearchFinds(PointSearch::Extrema, PointKind::VerticalTangent));
  EXPECT_FALSE(SearchFinds(PointSearch::Extrema, PointKind::Intersection));
  EXPECT_TRUE(SearchFinds(PointSearch::All, PointKind::Intersection));
}

}  // namespace
}  // namespace curvella
