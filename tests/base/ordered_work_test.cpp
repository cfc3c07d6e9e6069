#include "base/ordered_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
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

// Results kept in a ring of `ahead` slots: no item overwrites a result the
// consumer is still reading, and each read finds its own item's result.
TEST_P(OrderedWorkOrder, ResultsFitARingOfTheWindow) {
  const OrderCase c = GetParam();
  std::vector<std::size_t> ring(c.ahead, 0);
  std::size_t wrong = 0, overwritten = 0;
  {
    OrderedWork work(c.workers, c.count, c.ahead, [&](std::size_t item, int) { ring[item % c.ahead] = item + 1; });
    for (std::size_t i = 0; i < c.count; ++i) {
      work.WaitFor(i);
      const std::size_t seen = ring[i % c.ahead];
      if (seen != i + 1) ++wrong;
      // Lingers over the result so that workers run as far ahead as allowed.
      for (int k = 0; k < 20; ++k) std::this_thread::yield();
      if (ring[i % c.ahead] != seen) ++overwritten;
    }
  }
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(overwritten, 0u);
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
