#include "app/render/render_signals.h"

#include <unistd.h>

#include <atomic>
#include <cstring>

namespace curvella {

namespace {

// A handler gets no context, so what it reads and sets has to live here.
std::atomic<int> caught{0};
std::atomic<bool> endAtOnce{false};
// The temporary file being written, when known; the name is complete
// before the flag says so.
char temporaryPath[4096];
std::atomic<bool> temporaryKnown{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the handler may only touch lock-free atomics");

constexpr int Handled[] = {SIGINT, SIGTERM};

// Only async-signal-safe calls: the handler may interrupt anything.
void Note(int signal) {
  if (!endAtOnce.load()) {
    caught.store(signal, std::memory_order_relaxed);
    return;
  }
  if (temporaryKnown.load()) ::unlink(temporaryPath);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  // Delivered with its default action as soon as the handler returns.
  raise(signal);
}

bool IgnoredAtStart(int signal) {
  struct sigaction now {};
  return sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

}  // namespace

StopSignals::StopSignals() {
  caught.store(0);
  endAtOnce.store(false);
  temporaryKnown.store(false);
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // The default action comes back with the first signal, so a second one ends the process.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (int i = 0; i < 2; ++i) {
    if (IgnoredAtStart(Handled[i])) continue;
    installed_[i] = sigaction(Handled[i], &action, &previous_[i]) == 0;
  }
}

StopSignals::~StopSignals() {
  for (int i = 0; i < 2; ++i)
    if (installed_[i]) sigaction(Handled[i], &previous_[i], nullptr);
  endAtOnce.store(false);
  temporaryKnown.store(false);
}

int StopSignals::Caught() const { return caught.load(std::memory_order_relaxed); }

void StopSignals::EndAtOnce() { endAtOnce.store(true); }

void StopSignals::Making(const std::filesystem::path& temporary) {
  temporaryKnown.store(false);
  const std::string& name = temporary.native();
  if (name.size() >= sizeof temporaryPath) return;
  std::memcpy(temporaryPath, name.c_str(), name.size() + 1);
  temporaryKnown.store(true);
}

void StopSignals::Gone() { temporaryKnown.store(false); }

}  // namespace curvella
