#include "base/ordered_work.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace curvella {

OrderedWork::OrderedWork(int workers, std::size_t count, std::size_t ahead, Compute compute, const ThreadStarter& start)
    : compute_(std::move(compute)),
      consumerWorker_(workers - 1),
      count_(count),
      ahead_(ahead < 1 ? 1 : ahead),
      done_(std::min(count, ahead_), 0) {
  // Room for every thread first: a thread once started is never dropped.
  threads_.reserve(workers > 1 ? workers - 1 : 0);
  try {
    for (int w = 0; w < workers - 1 && static_cast<std::size_t>(w) < count; ++w)
      threads_.push_back(start([this, w] { Work(w); }));
  } catch (const std::system_error&) {
    // The consumer computes what the missing threads would have.
  }
}

OrderedWork::~OrderedWork() {
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  room_.notify_all();
  for (std::jthread& t : threads_) t.join();
}

bool OrderedWork::Take(std::size_t& item) {
  if (stopped_ || next_ >= count_ || next_ >= consumer_ + ahead_) return false;
  item = next_++;
  return true;
}

// An item is only taken once the consumer is past the one before it in its
// slot, so the highest item computed in a slot is the one waited for or an
// older one.
bool OrderedWork::Done(std::size_t item) const { return done_[item % done_.size()] > item; }

void OrderedWork::MarkDone(std::size_t item) {
  std::size_t& slot = done_[item % done_.size()];
  slot = std::max(slot, item + 1);
}

void OrderedWork::WaitFor(std::size_t item) {
  std::unique_lock lock(mutex_);
  if (item > consumer_) {
    consumer_ = item;
    room_.notify_all();
  }
  while (!Done(item)) {
    std::size_t mine = 0;
    if (!Take(mine)) {
      finished_.wait(lock);
      continue;
    }
    lock.unlock();
    compute_(mine, consumerWorker_);
    lock.lock();
    MarkDone(mine);
  }
}

void OrderedWork::Work(int worker) {
  for (;;) {
    std::size_t item = 0;
    {
      std::unique_lock lock(mutex_);
      bool taken = false;
      room_.wait(lock, [&] { return stopped_ || next_ >= count_ || (taken = Take(item)); });
      if (!taken) return;
    }
    compute_(item, worker);
    {
      const std::lock_guard lock(mutex_);
      MarkDone(item);
    }
    finished_.notify_one();
  }
}

}  // namespace curvella
