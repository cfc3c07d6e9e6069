/*
 * Drives a CandidateList through seeded random appends, lookups and removals and requires Nearest
 * and NearestByWalk to return the same id at three cell sizes. A short hand-made list then pins
 * the order among equally near points.
 */
#include "plot/candidate_list.h"

#include <gtest/gtest.h>

#include <random>

namespace curvella {
namespace {

// The grid search must pick exactly what a walk over the list picks,
// including ties (integer points) and far-off points.
TEST(CandidateList, GridSearchAgreesWithTheWalk) {
  std::mt19937 rng(11);
  for (double cell : {0.05, 0.5, 3.0}) {
    CandidateList list(cell);
    std::uniform_int_distribution<int> coord(-6, 6);
    std::uniform_real_distribution<double> real(-6, 6);
    for (int step = 0; step < 3000; ++step) {
      const int action = step % 7;
      if (action < 3) {
        const bool onGrid = rng() % 2;
        list.Append(
            {static_cast<float>(onGrid ? coord(rng) : real(rng)), static_cast<float>(onGrid ? coord(rng) : real(rng))});
      } else if (action == 3 && step % 500 == 3) {
        // Both conditions meet only at step 3 (next would be 3503), so each cell size gets one
        // far-off point.
        list.Append({1e30f, -1e30f});
      } else {
        const double x = action == 4 ? coord(rng) : real(rng), y = action == 4 ? coord(rng) : real(rng);
        const auto grid = list.Nearest(x, y);
        const auto walk = list.NearestByWalk(x, y);
        ASSERT_EQ(grid.has_value(), walk.has_value());
        if (!grid) continue;
        ASSERT_EQ(grid->id, walk->id) << "cell " << cell << " step " << step;
        if (action == 6) list.Remove(grid->id);
      }
    }
  }
}

TEST(CandidateList, TiesGoToTheFirstInListOrder) {
  CandidateList list(1);
  list.Append({1, 0});
  list.Append({-1, 0});
  list.Append({0, 1});
  EXPECT_EQ(list.Nearest(0, 0)->id, 0u);
  // Ids are not renumbered: with 0 gone, 1 and 2 still tie and 1 comes first.
  list.Remove(0);
  EXPECT_EQ(list.Nearest(0, 0)->id, 1u);
  EXPECT_EQ(list.Size(), 2u);
  list.Clear();
  EXPECT_FALSE(list.Nearest(0, 0));
}

}  // namespace
}  // namespace curvella
