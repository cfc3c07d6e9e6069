#include "app/render/render_signals.h"

#include <atomic>

namespace curvella {

namespace {

// A handler gets no context, so the one thing it sets has to live here.
std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch a lock-free atomic");

constexpr int Handled[] = {SIGINT, SIGTERM};
void Note(int signal) { caught.store(signal, std::memory_order_relaxed); }

}  // namespace

StopSignals::StopSignals() {
  caught.store(0);
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // The default action comes back with the first signal, so a second one ends the process.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (int i = 0; i < 2; ++i) sigaction(Handled[i], &action, &previous_[i]);
}

StopSignals::~StopSignals() { Release(); }

void StopSignals::Release() {
  if (!installed_) return;
  for (int i = 0; i < 2; ++i) sigaction(Handled[i], &previous_[i], nullptr);
  installed_ = false;
}

int StopSignals::Caught() const { return caught.load(std::memory_order_relaxed); }

}  // namespace curvella
