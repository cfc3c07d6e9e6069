#pragma once
// A side of an equation as a straight-line register program: the steps the
// token walker takes, recorded once per compile, with literal runs folded.
#include <cstdint>
#include <optional>
#include <vector>

#include "language/eval_scratch.h"
#include "language/machine_code.h"

namespace curvella {

enum class OpCode : std::uint8_t {
  Fail,
  MulRR,
  MulRK,
  DivRR,
  DivRK,
  DivKR,
  PowRR,
  PowRK,
  PowKR,
  SquareR,
  ModRR,
  ModRK,
  ModKR,
  Sin,
  Cos,
  Tan,
  Abs,
  Asin,
  Acos,
  Atan,
  Log,
  Ln,
  Root,
  AddRR,
  AddRK,
  SubRR,
  SubRK,
  SubKR,
  AddMulRRK,
  SubMulRRK,  // a +/- b * k: one term of a sum, product rounded first
  AddMulRRR,
  SubMulRRR,  // a +/- b * c
  AddMulRKR,
  SubMulRKR,  // a +/- (b * k) * c
  // The same with operand a taken from the result of the instruction before.
  MulTR,
  MulTK,
  AddTR,
  AddTK,
  SubTR,
  SubTK,
  AddMulTRK,
  SubMulTRK,
  AddMulTRR,
  SubMulTRR,
  AddMulTKR,
  SubMulTKR,
  // Fails on a non-finite value. Products, quotients and sums above do not
  // check their own results: a check is emitted only where a non-finite
  // value would not carry on to a later check (see program_peephole.h).
  Check,
  CheckT,
  FailIfNonZero,
  CountNonZero,
  Ret,
  RetK,
  RetT,  // Ret and RetT fail on a non-finite result
  // a - b, a - k, k - a: the gap between the sides, failing on a non-finite
  // register operand. Plain differences, -0 included.
  RetDiffRR,
  RetDiffRK,
  RetDiffKR,
};
// Additions and subtractions, with or without a product term.
constexpr bool IsSum(OpCode op) {
  switch (op) {
    case OpCode::AddRR:
    case OpCode::AddRK:
    case OpCode::SubRR:
    case OpCode::SubRK:
    case OpCode::SubKR:
    case OpCode::AddMulRRK:
    case OpCode::SubMulRRK:
    case OpCode::AddMulRRR:
    case OpCode::SubMulRRR:
    case OpCode::AddMulRKR:
    case OpCode::SubMulRKR: return true;
    default: return false;
  }
}

struct Instruction {
  OpCode op;
  std::uint16_t dst = 0;
  std::uint16_t a = 0;
  std::uint16_t b = 0;
  std::uint16_t c = 0;
  double k = 0;
  bool operator==(const Instruction&) const = default;
};

class CompiledProgram {
 public:
  // Registers 0-2 are x, y, z.
  static constexpr int FirstFreeRegister = 3;

  // regs holds at least registerCount doubles. Sets eqError to -1 on failure.
  double Run(double x, double y, double z, double* regs, std::int16_t& eqError) const;

  // Sets eqError to -1 on failure, as the token walker does.
  double Evaluate(double x, double y, double z, EvalScratch& scratch, std::int16_t& eqError) const {
    if (machine.entry) return machine.entry(x, y, z, &eqError);
    if (constant) return *constant;
    return Run(x, y, z, scratch.Registers(registerCount), eqError);
  }

  std::vector<Instruction> code{{OpCode::RetK}};
  std::vector<std::uint16_t> countLists;
  int registerCount = FirstFreeRegister;
  MachineCode machine;  // made from code by CompileToMachineCode, where it can be
  // What a program that only returns a constant returns: one side of most
  // equations is a number, and it is evaluated at every point.
  std::optional<double> constant;
  bool operator==(const CompiledProgram&) const = default;
};

// A program that only returns a constant, which needs no code.
inline bool ReturnsConstant(const CompiledProgram& p) { return p.code.size() == 1 && p.code[0].op == OpCode::RetK; }

struct CompiledEquation {
  CompiledProgram Left;
  CompiledProgram Right;
  // right - left in one run, failing where either side fails: the root
  // search compares the sides at every sample.
  CompiledProgram Gap;
  bool operator==(const CompiledEquation&) const = default;
};

}  // namespace curvella
