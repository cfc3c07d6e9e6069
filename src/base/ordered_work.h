#pragma once
// Items 0..count-1 computed on worker threads while one consumer takes the
// results in order. Items are taken in rising order, none more than `ahead`
// past the one the consumer waits for (so results fit a ring of `ahead`
// slots, item % ahead), and none once the work is destroyed. The consumer
// counts as one of the workers: rather than sleep while the item it needs
// is not started, it computes that item itself, so `workers` threads
// compute in all, or fewer when the system has no more threads to give:
// with none, the consumer computes every item in turn.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "base/thread_starter.h"

namespace curvella {

class OrderedWork {
 public:
  // compute(item, worker) runs on one of the threads, worker 0..workers-1
  // (the consumer is workers-1), so each can keep its own scratch state.
  using Compute = std::function<void(std::size_t item, int worker)>;

  OrderedWork(int workers, std::size_t count, std::size_t ahead, Compute compute,
              const ThreadStarter& start = StartSystemThread);
  // Waits for the items being computed; no other is started.
  ~OrderedWork();
  OrderedWork(const OrderedWork&) = delete;
  OrderedWork& operator=(const OrderedWork&) = delete;

  // Returns once item is computed; the items before it are done with.
  // Items are waited for in rising order.
  void WaitFor(std::size_t item);

 private:
  void Work(int worker);
  // The next item, when one may be started now; under mutex_.
  bool Take(std::size_t& item);
  // Under mutex_.
  bool Done(std::size_t item) const;
  void MarkDone(std::size_t item);

  Compute compute_;
  int consumerWorker_;
  std::size_t count_;
  std::size_t ahead_;
  std::mutex mutex_;
  std::condition_variable finished_;  // an item was computed
  std::condition_variable room_;      // the consumer moved on, or stopped
  // A ring like the results': per slot, 1 + the highest item computed
  // there; under mutex_.
  std::vector<std::size_t> done_;
  std::size_t next_ = 0;      // the next item to start
  std::size_t consumer_ = 0;  // the item the consumer is at
  bool stopped_ = false;
  std::vector<std::jthread> threads_;  // last: started when the rest is ready
};

}  // namespace curvella
