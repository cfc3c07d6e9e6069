/*
 * Rewrites a compiled program's instruction list in place: products are folded into the sums that
 * use them, finiteness checks are added where nothing later would catch a bad value, and operands
 * that equal the previous result are read from t. The passes depend on that order. A Check counts
 * as another use of a product and would stop it being folded, and neither of the first two passes
 * recognises the T forms that the last one makes. Anything inserted after the last pass could
 * change what t holds.
 */
#include "language/program_peephole.h"

#include <utility>
#include <vector>

namespace curvella {

namespace {

// CheckT and RetT are listed because UseResultInPlace asks this after it has rewritten the opcode.
bool WritesRegister(OpCode op) {
  switch (op) {
    case OpCode::Fail:
    case OpCode::Check:
    case OpCode::CheckT:
    case OpCode::FailIfNonZero:
    case OpCode::CountNonZero:
    case OpCode::Ret:
    case OpCode::RetK:
    case OpCode::RetT:
    case OpCode::RetDiffRR:
    case OpCode::RetDiffRK:
    case OpCode::RetDiffKR: return false;
    default: return true;
  }
}

// Products, quotients and sums, which the token walker checks for a
// non-finite result and the compiled form leaves to a later check.
bool LeavesResultUnchecked(OpCode op) {
  switch (op) {
    case OpCode::MulRR:
    case OpCode::MulRK:
    case OpCode::DivRR:
    case OpCode::DivRK:
    case OpCode::DivKR:
    case OpCode::SquareR: return true;
    default: return IsSum(op);
  }
}

// What a non-finite register operand does to an instruction: the run fails
// at once, or the result is non-finite too. Operands not reported may lose
// it (1 / inf is 0, atan(inf) is finite, inf ^ 0 is 1).
enum class Role { Fails, Carries };

// Calls f with each operand whose non-finite value is sure to show. The T forms fall to the
// default and report nothing, so this must see the code before UseResultInPlace.
template <class F>
void ForEachOperand(const Instruction& in, F&& f) {
  switch (in.op) {
    case OpCode::MulRR:
    case OpCode::AddRR:
    case OpCode::SubRR:
    case OpCode::AddMulRRK:
    case OpCode::SubMulRRK: f(in.a, Role::Carries), f(in.b, Role::Carries); break;
    case OpCode::AddMulRRR:
    case OpCode::SubMulRRR:
    case OpCode::AddMulRKR:
    case OpCode::SubMulRKR: f(in.a, Role::Carries), f(in.b, Role::Carries), f(in.c, Role::Carries); break;
    case OpCode::DivRR:
    case OpCode::MulRK:
    case OpCode::DivRK:
    case OpCode::SquareR:
    case OpCode::Sin:
    case OpCode::Cos:
    case OpCode::Tan:
    case OpCode::Abs:
    case OpCode::Log:
    case OpCode::Ln:
    case OpCode::Root:
    case OpCode::AddRK:
    case OpCode::SubRK:
    case OpCode::SubKR: f(in.a, Role::Carries); break;
    case OpCode::ModRR:
    case OpCode::RetDiffRR: f(in.a, Role::Fails), f(in.b, Role::Fails); break;
    case OpCode::ModRK:
    case OpCode::ModKR:
    case OpCode::Asin:
    case OpCode::Acos:
    case OpCode::Check:
    case OpCode::FailIfNonZero:
    case OpCode::Ret:
    case OpCode::RetDiffRK:
    case OpCode::RetDiffKR: f(in.a, Role::Fails); break;
    default: break;
  }
}

std::uint16_t Reg(int r) { return static_cast<std::uint16_t>(r); }

// (b * k) * c when b is a single-use register times a constant.
void FuseScaledFactor(CompiledProgram& p, Instruction& in, const std::vector<int>& uses,
                      const std::vector<int>& producer, std::vector<bool>& dead) {
  // Either factor may be the scaled one, since swapping the factors of a product does not change
  // its rounded value. The constant still multiplies first, as it did before.
  for (int side = 0; side < 2; ++side) {
    const int factor = side == 0 ? in.b : in.c;
    const int other = side == 0 ? in.c : in.b;
    const int pi = producer[factor];
    // A producer of -1 means no instruction writes the register, as for a program input. A second
    // reader would still need the scaled value, so its MulRK has to stay.
    if (pi < 0 || uses[factor] != 1 || p.code[pi].op != OpCode::MulRK) continue;
    const bool subtract = in.op == OpCode::SubMulRRR;
    in = {subtract ? OpCode::SubMulRKR : OpCode::AddMulRKR, in.dst, in.a, p.code[pi].a, Reg(other), p.code[pi].k};
    dead[pi] = true;
    return;
  }
}

}  // namespace

// Turns s = a * b; r = c + s into one step when nothing else reads s. The product is then computed
// at the sum's place, so this relies on each register being written once and its operands still
// holding their values there.
void FuseProductTerms(CompiledProgram& p) {
  std::vector<int> uses(p.registerCount, 0), producer(p.registerCount, -1);
  for (std::size_t i = 0; i < p.code.size(); ++i) {
    const Instruction& in = p.code[i];
    // These use a and b for something other than registers, or not at all; for CountNonZero they
    // are a start and a length in countLists, whose registers are counted below.
    if (in.op == OpCode::Fail || in.op == OpCode::RetK || in.op == OpCode::CountNonZero) continue;
    // Both fields are counted even where b is unused, which can only make a count too high and
    // prevent a fusion. Field c is not counted, so the input must not hold three-register steps
    // yet.
    ++uses[in.a];
    ++uses[in.b];
    if (WritesRegister(in.op)) producer[in.dst] = static_cast<int>(i);
  }
  for (auto r : p.countLists) ++uses[r];
  std::vector<bool> dead(p.code.size(), false);
  for (Instruction& in : p.code) {
    if (in.op != OpCode::AddRR && in.op != OpCode::SubRR) continue;
    const bool subtract = in.op == OpCode::SubRR;
    // A sum may take its product from either side, but a difference only from the right: a - b * k
    // has a fused form, b * k - a has none.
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
        // Must follow the rewrite above, as it works on the three-register form: c + (x * 2) * y
        // goes from AddMulRRR to AddMulRKR with k = 2, and the MulRK goes too.
        FuseScaledFactor(p, in, uses, producer, dead);
      } else if (prod.op == OpCode::SquareR) {
        in = {subtract ? OpCode::SubMulRRR : OpCode::AddMulRRR, in.dst, Reg(acc), prod.a, prod.a, 0};
      } else {
        continue;
      }
      // Only marked here, because producer holds indices into p.code that erasing would shift.
      dead[pi] = true;
      break;
    }
  }
  std::vector<Instruction> kept;
  for (std::size_t i = 0; i < p.code.size(); ++i)
    if (!dead[i]) kept.push_back(p.code[i]);
  p.code = std::move(kept);
}

// Adds a Check only where a non-finite result could go unnoticed. In s = x * y; r = s + z; Ret r,
// the Ret covers r and so s, and no Check is added. If s is only read by 1 / s, an infinite s
// would become 0, so s gets its own.
void CheckWhereNeeded(CompiledProgram& p) {
  // Backwards, so that every reader of a register is seen before its writer:
  // covered[r] says a non-finite value in r already makes the run fail.
  std::vector<bool> covered(p.registerCount, false), checkAfter(p.code.size(), false);
  for (std::size_t i = p.code.size(); i-- > 0;) {
    const Instruction& in = p.code[i];
    // Tan counts as covered whatever reads its result, so its operand is covered as well.
    bool resultCovered = in.op == OpCode::Tan || (WritesRegister(in.op) && covered[in.dst]);
    if (LeavesResultUnchecked(in.op) && !resultCovered) {
      checkAfter[i] = true;
      // The new Check covers this result, so operands that carry into it need none of their own.
      resultCovered = true;
    }
    ForEachOperand(in, [&](std::uint16_t r, Role role) {
      // One covering reader is enough, even if other readers would lose the value.
      if (role == Role::Fails || resultCovered) covered[r] = true;
    });
  }
  std::vector<Instruction> checked;
  for (std::size_t i = 0; i < p.code.size(); ++i) {
    checked.push_back(p.code[i]);
    // Directly after the writer, where the value is still the last result and UseResultInPlace can
    // make it a CheckT.
    if (checkAfter[i]) checked.push_back({OpCode::Check, 0, p.code[i].dst});
  }
  p.code = std::move(checked);
}

// Only operand a can be replaced by t, the result of the latest instruction that wrote a register.
void UseResultInPlace(CompiledProgram& p) {
  static constexpr std::pair<OpCode, OpCode> kInPlace[] = {
      {OpCode::MulRR, OpCode::MulTR},         {OpCode::MulRK, OpCode::MulTK},
      {OpCode::AddRR, OpCode::AddTR},         {OpCode::AddRK, OpCode::AddTK},
      {OpCode::SubRR, OpCode::SubTR},         {OpCode::SubRK, OpCode::SubTK},
      {OpCode::AddMulRRK, OpCode::AddMulTRK}, {OpCode::SubMulRRK, OpCode::SubMulTRK},
      {OpCode::AddMulRRR, OpCode::AddMulTRR}, {OpCode::SubMulRRR, OpCode::SubMulTRR},
      {OpCode::AddMulRKR, OpCode::AddMulTKR}, {OpCode::SubMulRKR, OpCode::SubMulTKR},
      {OpCode::Check, OpCode::CheckT},        {OpCode::Ret, OpCode::RetT},
  };
  // Instructions that write no register leave t alone.
  const Instruction* last = nullptr;
  for (Instruction& in : p.code) {
    if (last) {
      const bool commutes = in.op == OpCode::AddRR || in.op == OpCode::MulRR;
      // Moves the last result into a where order does not matter: after r5 is written, r2 + r5
      // becomes r5 + r2 and then AddTR. A difference is left as it is.
      if (commutes && in.b == last->dst && in.a != last->dst) std::swap(in.a, in.b);
      if (in.a == last->dst)
        for (const auto& [from, to] : kInPlace)
          if (in.op == from) {
            in.op = to;
            break;
          }
    }
    // The pointer stays valid because this pass changes instructions in place and never adds or
    // removes one.
    if (WritesRegister(in.op)) last = &in;
  }
}

}  // namespace curvella
