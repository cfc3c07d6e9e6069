#pragma once
// Machine code that runs one compiled program. It is immutable once made,
// so copies of the program share it and several threads run it at once.
#include <cstdint>
#include <memory>

namespace curvella {

struct MachineCode {
  using Entry = double (*)(double x, double y, double z, std::int16_t* eqError);
  Entry entry = nullptr;              // null: the program runs in the interpreter
  std::shared_ptr<const void> owner;  // keeps the code mapped
  // The instructions say what a program computes; the code only follows them.
  bool operator==(const MachineCode&) const { return true; }
};

}  // namespace curvella
