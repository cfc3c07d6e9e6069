#pragma once
// A system with only so many threads to give: past them, starting one
// throws std::system_error as pthread_create's EAGAIN does under a process
// limit or without memory for a stack.
#include <atomic>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

#include "base/thread_starter.h"

namespace curvella::testing {

class ThreadAllowance {
 public:
  explicit ThreadAllowance(int threads) : threads_(threads) {}
  ThreadAllowance(const ThreadAllowance&) = delete;
  ThreadAllowance& operator=(const ThreadAllowance&) = delete;

  ThreadStarter Starter() {
    return [this](std::function<void()> job) {
      ++asked_;
      if (given_ == threads_) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      ++given_;
      return std::jthread(std::move(job));
    };
  }
  // How many threads were asked for, and how many of them were started.
  int Asked() const { return asked_; }
  int Given() const { return given_; }

 private:
  int threads_;
  std::atomic<int> asked_{0};
  std::atomic<int> given_{0};
};

}  // namespace curvella::testing
