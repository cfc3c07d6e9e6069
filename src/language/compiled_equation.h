#pragma once
// A side of an equation as a straight-line register program: the steps the
// token walker takes, recorded once per compile, with literal runs folded.
#include <cstdint>
#include <vector>

namespace curvella {

enum class OpCode : std::uint8_t {
  Fail,
  MulRR, MulRK, DivRR, DivRK, DivKR,
  PowRR, PowRK, PowKR, SquareR,
  ModRR, ModRK, ModKR,
  Sin, Cos, Tan, Abs, Asin, Acos, Atan, Log, Ln, Root,
  AddRR, AddRK, SubRR, SubRK, SubKR,
  AddMulRRK,  // a + b * k: one term of a sum, product rounded before the add
  FailIfNonZero, CountNonZero,
  Ret, RetK,
};

struct Instruction {
  OpCode op;
  std::uint16_t dst = 0;
  std::uint16_t a = 0;
  std::uint16_t b = 0;
  double k = 0;
};

class CompiledProgram {
 public:
  // Registers 0-2 are x, y, z; 3-5 the same with -0 made +0.
  static constexpr int FirstFreeRegister = 6;

  double Run(const double vars[3], bool& failed) const;

  std::vector<Instruction> code{{OpCode::RetK}};
  std::vector<std::uint16_t> countLists;
  int registerCount = FirstFreeRegister;

 private:
  mutable std::vector<double> regs_;
};

struct CompiledEquation {
  CompiledProgram Left;
  CompiledProgram Right;
};

}  // namespace curvella
