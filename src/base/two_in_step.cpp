/*
 * Runs two jobs phase by phase, meeting at a two-party barrier whose completion step calls the
 * join.
 */
#include "base/two_in_step.h"

#include <barrier>
#include <system_error>

namespace curvella {

void TwoInStep(int phases, const std::function<void(int job, int phase)>& step, const std::function<void()>& join,
               const ThreadStarter& start) {
  std::barrier joined(2, [&]() noexcept { join(); });
  const auto run = [&](int job) {
    for (int phase = 0; phase < phases; ++phase) {
      if (phase > 0) joined.arrive_and_wait();
      step(job, phase);
    }
  };
  // Declared after joined and run, which its thread uses, so its destructor waits for that thread
  // before they go.
  std::jthread second;
  try {
    second = start([&] { run(1); });
  } catch (const std::system_error&) {
    for (int phase = 0; phase < phases; ++phase) {
      if (phase > 0) join();
      step(0, phase);
      step(1, phase);
    }
    return;
  }
  run(0);
}

}  // namespace curvella
