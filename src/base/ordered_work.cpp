#include "base/ordered_work.h"

#include <utility>

namespace curvella {

OrderedWork::OrderedWork(int workers, std::size_t count, std::size_t ahead, Compute compute)
    : compute_(std::move(compute)), count_(count), ahead_(ahead < 1 ? 1 : ahead), done_(count, 0) {
  for (int w = 0; w < workers && static_cast<std::size_t>(w) < count; ++w) threads_.emplace_back(&OrderedWork::Work, this, w);
}

OrderedWork::~OrderedWork() {
  {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  room_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void OrderedWork::WaitFor(std::size_t item) {
  std::unique_lock lock(mutex_);
  if (item > consumer_) {
    consumer_ = item;
    room_.notify_all();
  }
  finished_.wait(lock, [&] { return done_[item] != 0; });
}

void OrderedWork::Work(int worker) {
  for (;;) {
    std::size_t item = 0;
    {
      std::unique_lock lock(mutex_);
      room_.wait(lock, [&] { return stopped_ || next_ >= count_ || next_ < consumer_ + ahead_; });
      if (stopped_ || next_ >= count_) return;
      item = next_++;
    }
    compute_(item, worker);
    {
      const std::lock_guard lock(mutex_);
      done_[item] = 1;
    }
    finished_.notify_one();
  }
}

}  // namespace curvella
