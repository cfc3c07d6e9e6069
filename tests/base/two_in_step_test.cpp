#include "base/two_in_step.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/thread_allowance.h"

namespace curvella {
namespace {

struct Seen {
  int phase;
  int joins;  // joins finished when the phase ran
  std::thread::id thread;
};

// Each job takes its phases in order, each one after exactly as many joins
// as phases before it; with a second thread job 1 runs there, without one
// on the calling thread.
TEST(TwoInStep, JoinsFallBetweenPhasesWithOrWithoutASecondThread) {
  constexpr int Phases = 50;
  for (const int threads : {1, 0}) {
    testing::ThreadAllowance allowance(threads);
    std::vector<Seen> seen[2];
    int joins = 0;
    TwoInStep(
        Phases,
        [&](int job, int phase) {
          seen[job].push_back({phase, joins, std::this_thread::get_id()});
        },
        [&] { ++joins; }, allowance.Starter());
    EXPECT_EQ(joins, Phases - 1);
    for (int job = 0; job < 2; ++job) {
      ASSERT_EQ(seen[job].size(), std::size_t{Phases}) << "job " << job << ", threads " << threads;
      for (int p = 0; p < Phases; ++p) {
        EXPECT_EQ(seen[job][p].phase, p) << "job " << job << ", threads " << threads;
        EXPECT_EQ(seen[job][p].joins, p) << "job " << job << ", threads " << threads;
      }
    }
    EXPECT_EQ(seen[0][0].thread, std::this_thread::get_id());
    EXPECT_EQ(seen[1][0].thread == std::this_thread::get_id(), threads == 0) << "threads " << threads;
  }
}

}  // namespace
}  // namespace curvella
