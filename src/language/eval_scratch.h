#pragma once
// Registers for running compiled programs. The caller owns them, so a
// compiled program holds no state and runs on several threads at once.
#include <cstddef>
#include <vector>

namespace curvella {

class EvalScratch {
 public:
  // Room for count registers; grows only the first time a larger program runs.
  double* Registers(int count) {
    if (regs_.size() < static_cast<std::size_t>(count)) regs_.resize(count);
    return regs_.data();
  }

 private:
  std::vector<double> regs_;
};

}  // namespace curvella
