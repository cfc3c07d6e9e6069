#pragma once
// Ctrl+C and SIGTERM while `curvella render` runs: the first one asks the
// pass to stop, a second one ends the process at once.
#include <signal.h>

namespace curvella {

class StopSignals {
 public:
  // Installs the handlers; only one object may exist at a time.
  StopSignals();
  // Puts back what was installed before, unless Release did.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The number of the signal that arrived, or 0.
  int Caught() const;
  // Puts back what was installed before: from then on a signal takes its
  // usual course (for the defaults, it ends the process at once).
  void Release();

 private:
  struct sigaction previous_[2];
  bool installed_ = true;
};

}  // namespace curvella
