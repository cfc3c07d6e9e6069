#include "base/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "support/thread_allowance.h"

namespace curvella {
namespace {

struct OrderCase {
  const char* name;
  int workers;
  std::size_t count;
  std::size_t ahead;
  int threadsGiven = -1;  // how many threads the system gives; -1: as many as asked
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class OrderedWorkOrder : public ::testing::TestWithParam<OrderCase> {};

// Every item is computed exactly once, by a valid worker (one whose thread
// started, or the consumer), never further ahead of the consumer than
// allowed, and is complete when it is waited for.
TEST_P(OrderedWorkOrder, ResultsArriveInOrderWithinTheWindow) {
  const OrderCase c = GetParam();
  testing::ThreadAllowance allowance(c.threadsGiven < 0 ? c.workers : c.threadsGiven);
  std::vector<std::size_t> results(c.count, 0);
  std::vector<std::atomic<int>> computed(c.count);
  std::atomic<std::size_t> consumer{0};
  std::atomic<int> tooFarAhead{0}, badWorker{0};
  {
    OrderedWork work(
        c.workers, c.count, c.ahead,
        [&](std::size_t item, int worker) {
          if (item >= consumer.load() + c.ahead) ++tooFarAhead;
          if (worker < 0 || worker >= c.workers || (worker < c.workers - 1 && worker >= allowance.Given())) ++badWorker;
          std::size_t sum = 0;
          for (std::size_t k = 0; k <= item % 500; ++k) sum += k;  // uneven item costs
          results[item] = sum + 1;
          ++computed[item];
        },
        allowance.Starter());
    for (std::size_t i = 0; i < c.count; ++i) {
      consumer = i;
      work.WaitFor(i);
      ASSERT_NE(results[i], 0u) << "item " << i;
    }
  }
  EXPECT_EQ(tooFarAhead, 0);
  EXPECT_EQ(badWorker, 0);
  for (std::size_t i = 0; i < c.count; ++i) EXPECT_EQ(computed[i], 1) << "item " << i;
}

INSTANTIATE_TEST_SUITE_P(Shapes, OrderedWorkOrder,
                         ::testing::Values(
                             // More threads than items: the extra ones never start.
                             OrderCase{"MoreWorkersThanItems", 8, 3, 16}, OrderCase{"OneWorker", 1, 200, 4},
                             // A window of one: workers wait for the consumer at every item.
                             OrderCase{"WindowOfOne", 4, 300, 1}, OrderCase{"WideWindow", 2, 2000, 1024},
                             OrderCase{"NoItems", 4, 0, 8},
                             // No thread to be had: the consumer computes everything.
                             OrderCase{"NoThreadStarts", 4, 300, 8, 0},
                             OrderCase{"OneOfThreeThreadsStarts", 4, 300, 8, 1}),
                         [](const auto& info) { return info.param.name; });

// Leaving a pass early destroys the work while workers wait for room: they
// stop instead of taking the remaining items.
TEST(OrderedWork, DestroyedMidwayStartsNoFurtherItems) {
  std::atomic<int> started{0};
  {
    OrderedWork work(4, 100000, 6, [&](std::size_t, int) { ++started; });
    work.WaitFor(0);
    work.WaitFor(1);
  }
  EXPECT_GE(started, 2);
  EXPECT_LE(started, 1 + 6);
}

}  // namespace
}  // namespace curvella
