#include "language/program_peephole.h"

#include <utility>
#include <vector>

namespace curvella {

namespace {

bool WritesRegister(OpCode op) {
  return op != OpCode::Fail && op != OpCode::FailIfNonZero && op != OpCode::CountNonZero && op != OpCode::Ret &&
         op != OpCode::RetK && op != OpCode::RetT;
}

std::uint16_t Reg(int r) { return static_cast<std::uint16_t>(r); }

// (b * k) * c when b is a single-use register times a constant.
void FuseScaledFactor(CompiledProgram& p, Instruction& in, const std::vector<int>& uses,
                      const std::vector<int>& producer, std::vector<bool>& dead) {
  for (int side = 0; side < 2; ++side) {
    const int factor = side == 0 ? in.b : in.c;
    const int other = side == 0 ? in.c : in.b;
    const int pi = producer[factor];
    if (pi < 0 || uses[factor] != 1 || p.code[pi].op != OpCode::MulRK) continue;
    const bool subtract = in.op == OpCode::SubMulRRR;
    in = {subtract ? OpCode::SubMulRKR : OpCode::AddMulRKR, in.dst, in.a, p.code[pi].a, Reg(other), p.code[pi].k};
    dead[pi] = true;
    return;
  }
}

}  // namespace

void FuseProductTerms(CompiledProgram& p) {
  std::vector<int> uses(p.registerCount, 0), producer(p.registerCount, -1);
  for (std::size_t i = 0; i < p.code.size(); ++i) {
    const Instruction& in = p.code[i];
    if (in.op == OpCode::Fail || in.op == OpCode::RetK || in.op == OpCode::CountNonZero) continue;
    ++uses[in.a];
    ++uses[in.b];
    if (WritesRegister(in.op)) producer[in.dst] = static_cast<int>(i);
  }
  for (auto r : p.countLists) ++uses[r];
  std::vector<bool> dead(p.code.size(), false);
  for (Instruction& in : p.code) {
    if (in.op != OpCode::AddRR && in.op != OpCode::SubRR) continue;
    const bool subtract = in.op == OpCode::SubRR;
    for (int side = 0; side < (subtract ? 1 : 2); ++side) {
      const int term = side == 0 ? in.b : in.a;
      const int acc = side == 0 ? in.a : in.b;
      const int pi = producer[term];
      if (pi < 0 || uses[term] != 1) continue;
      const Instruction& prod = p.code[pi];
      if (prod.op == OpCode::MulRK) {
        in = {subtract ? OpCode::SubMulRRK : OpCode::AddMulRRK, in.dst, Reg(acc), prod.a, 0, prod.k};
      } else if (prod.op == OpCode::MulRR) {
        in = {subtract ? OpCode::SubMulRRR : OpCode::AddMulRRR, in.dst, Reg(acc), prod.a, prod.b, 0};
        FuseScaledFactor(p, in, uses, producer, dead);
      } else {
        continue;
      }
      dead[pi] = true;
      break;
    }
  }
  std::vector<Instruction> kept;
  for (std::size_t i = 0; i < p.code.size(); ++i)
    if (!dead[i]) kept.push_back(p.code[i]);
  p.code = std::move(kept);
}

void UseResultInPlace(CompiledProgram& p) {
  static constexpr std::pair<OpCode, OpCode> kInPlace[] = {
      {OpCode::MulRR, OpCode::MulTR},         {OpCode::MulRK, OpCode::MulTK},
      {OpCode::AddRR, OpCode::AddTR},         {OpCode::AddRK, OpCode::AddTK},
      {OpCode::SubRR, OpCode::SubTR},         {OpCode::SubRK, OpCode::SubTK},
      {OpCode::AddMulRRK, OpCode::AddMulTRK}, {OpCode::SubMulRRK, OpCode::SubMulTRK},
      {OpCode::AddMulRRR, OpCode::AddMulTRR}, {OpCode::SubMulRRR, OpCode::SubMulTRR},
      {OpCode::AddMulRKR, OpCode::AddMulTKR}, {OpCode::SubMulRKR, OpCode::SubMulTKR},
      {OpCode::Ret, OpCode::RetT},
  };
  for (std::size_t i = 1; i < p.code.size(); ++i) {
    const Instruction& prev = p.code[i - 1];
    Instruction& in = p.code[i];
    if (!WritesRegister(prev.op)) continue;
    const bool commutes = in.op == OpCode::AddRR || in.op == OpCode::MulRR;
    if (commutes && in.b == prev.dst && in.a != prev.dst) std::swap(in.a, in.b);
    if (in.a != prev.dst) continue;
    for (const auto& [from, to] : kInPlace)
      if (in.op == from) {
        in.op = to;
        break;
      }
  }
}

}  // namespace curvella
