#pragma once
// Ctrl+C and SIGTERM while `curvella render` runs: the first one asks the
// pass to stop, a second one ends the process at once. Once the picture is
// being written, one ends the process at once, removing the temporary file
// first. A signal that was ignored when the program started stays ignored,
// as shells expect of background jobs.
#include <signal.h>

#include "base/file_writer.h"

namespace curvella {

class StopSignals : public TemporaryFileWatch {
 public:
  // Installs the handlers; only one object may exist at a time.
  StopSignals();
  // Puts back what was installed before.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The number of the signal that arrived, or 0.
  int Caught() const;
  // From now on a signal ends the process at once, by that signal, after
  // removing the temporary file it is told of.
  void EndAtOnce();

  void Making(const std::filesystem::path& temporary) override;
  void Gone() override;

 private:
  struct sigaction previous_[2];
  bool installed_[2] = {false, false};
};

}  // namespace curvella
