#include "language/program_jit.h"

#if defined(__x86_64__)

#include <xbyak/xbyak.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <type_traits>
#include <vector>

#include "base/vector_state.h"
#include "language/arithmetic.h"

namespace curvella {

namespace {

// The interpreter's calls with a fixed signature: doubles in xmm0 and xmm1,
// the fail flag's address in rdi, the result in xmm0. sin, cos and atan are
// called directly.
using MathFunction = double (*)(double);
double PowerOf(double a, double b, bool* fail) { return arith::RaisePower(a, b, *fail); }
double RemainderOf(double a, double b, bool* fail) { return arith::Remainder(a, b, *fail); }
template <TokenCode F>
double FunctionOf(double v, bool* fail) {
  return arith::ApplyFunction(F, v, *fail);
}

// A step with the last result t named as the register it was stored in.
struct Step {
  OpCode op;
  int dst, a, b, c;
  double k;
};

OpCode WithoutT(OpCode op) {
  switch (op) {
    case OpCode::MulTR: return OpCode::MulRR;
    case OpCode::MulTK: return OpCode::MulRK;
    case OpCode::AddTR: return OpCode::AddRR;
    case OpCode::AddTK: return OpCode::AddRK;
    case OpCode::SubTR: return OpCode::SubRR;
    case OpCode::SubTK: return OpCode::SubRK;
    case OpCode::AddMulTRK: return OpCode::AddMulRRK;
    case OpCode::SubMulTRK: return OpCode::SubMulRRK;
    case OpCode::AddMulTRR: return OpCode::AddMulRRR;
    case OpCode::SubMulTRR: return OpCode::SubMulRRR;
    case OpCode::AddMulTKR: return OpCode::AddMulRKR;
    case OpCode::SubMulTKR: return OpCode::SubMulRKR;
    case OpCode::CheckT: return OpCode::Check;
    case OpCode::RetT: return OpCode::Ret;
    default: return op;
  }
}

bool WritesRegister(OpCode op) {
  switch (op) {
    case OpCode::Fail:
    case OpCode::Check:
    case OpCode::FailIfNonZero:
    case OpCode::CountNonZero:
    case OpCode::Ret:
    case OpCode::RetK:
    case OpCode::RetDiffRR:
    case OpCode::RetDiffRK:
    case OpCode::RetDiffKR: return false;
    default: return true;
  }
}

std::vector<Step> Steps(const CompiledProgram& p) {
  std::vector<Step> steps;
  int t = -1;
  for (const Instruction& in : p.code) {
    const OpCode op = WithoutT(in.op);
    const int a = op != in.op ? t : in.a;
    steps.push_back({op, in.dst, a, in.b, in.c, in.k});
    if (WritesRegister(op)) t = in.dst;
  }
  return steps;
}

// The registers a step reads, in order.
std::vector<int> Reads(const Step& s, const CompiledProgram& p) {
  switch (s.op) {
    case OpCode::Fail:
    case OpCode::RetK: return {};
    case OpCode::MulRR:
    case OpCode::DivRR:
    case OpCode::PowRR:
    case OpCode::ModRR:
    case OpCode::AddRR:
    case OpCode::SubRR:
    case OpCode::AddMulRRK:
    case OpCode::SubMulRRK:
    case OpCode::RetDiffRR: return {s.a, s.b};
    case OpCode::AddMulRRR:
    case OpCode::SubMulRRR:
    case OpCode::AddMulRKR:
    case OpCode::SubMulRKR: return {s.a, s.b, s.c};
    case OpCode::CountNonZero: {
      const auto first = p.countLists.begin() + s.a;
      return {first, first + s.b};
    }
    default: return {s.a};
  }
}

bool CanFail(OpCode op) {
  switch (op) {
    case OpCode::Fail:
    case OpCode::DivRR:
    case OpCode::DivRK:
    case OpCode::DivKR:
    case OpCode::PowRR:
    case OpCode::PowRK:
    case OpCode::PowKR:
    case OpCode::ModRR:
    case OpCode::ModRK:
    case OpCode::ModKR:
    case OpCode::Tan:
    case OpCode::Asin:
    case OpCode::Acos:
    case OpCode::Log:
    case OpCode::Ln:
    case OpCode::Root:
    case OpCode::Check:
    case OpCode::FailIfNonZero:
    case OpCode::CountNonZero:
    case OpCode::RetDiffRR:
    case OpCode::RetDiffRK:
    case OpCode::RetDiffKR: return true;
    default: return false;
  }
}

bool MakesCall(OpCode op) {
  switch (op) {
    case OpCode::PowRR:
    case OpCode::PowRK:
    case OpCode::PowKR:
    case OpCode::ModRR:
    case OpCode::ModRK:
    case OpCode::ModKR:
    case OpCode::Sin:
    case OpCode::Cos:
    case OpCode::Tan:
    case OpCode::Asin:
    case OpCode::Acos:
    case OpCode::Atan:
    case OpCode::Log:
    case OpCode::Ln:
    case OpCode::Root: return true;
    default: return false;
  }
}

using Xbyak::Xmm;

// Emits the steps in order. Values stay in xmm registers while there is
// room and are spilled to the stack frame otherwise, and around calls,
// which clobber every xmm register.
class Emitter : public Xbyak::CodeGenerator {
 public:
  // A leaf makes no calls: it needs no frame while its values fit in xmm
  // registers, and keeps the fail flag in r8d and eqError's address in rdi.
  Emitter(const CompiledProgram& p, std::size_t maxSize, bool leaf)
      : Xbyak::CodeGenerator(maxSize, Xbyak::DontSetProtectRWE),
        leaf_(leaf),
        steps_(Steps(p)),
        values_(p.registerCount) {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      reads_.push_back(Reads(steps_[i], p));
      for (int r : reads_.back()) values_[r].lastUse = static_cast<int>(i);
    }
    for (const Step& s : steps_) usesFailFlag_ = usesFailFlag_ || CanFail(s.op);
  }

  // False when a leaf needs spill slots after all, or a frame would be
  // larger than is safe without probing the stack.
  bool Emit() {
    // Frame: the fail flag at [rsp], eqError's address at [rsp + 8], spill slots above.
    // The caller may come straight from painting: see vector_state.h.
    if (UpperVectorStateExists()) vzeroupper();
    const std::size_t frameAt = getSize();
    if (!leaf_) {
      db(0x48), db(0x81), db(0xEC), dd(0);  // sub rsp, imm32: the size is known at the end
      mov(qword[rsp + 8], rdi);
    }
    if (usesFailFlag_) leaf_ ? mov(r8d, 0) : mov(byte[rsp], 0);
    EmitSteps();
    const int frame = 16 + 8 * slotCount_ + (slotCount_ % 2 == 0 ? 8 : 0);
    if ((leaf_ && slotCount_ > 0) || frame > 2048) return false;
    if (!leaf_) rewrite(frameAt + 3, static_cast<std::uint64_t>(frame), 4);
    L(done_);
    if (!leaf_) add(rsp, frame);
    ret();
    EmitOutOfLine();
    return true;
  }

 private:
  // x, y and z arrive in xmm0 to xmm2; the result leaves in xmm0.
  void EmitSteps() {
    for (int r = 0; r < CompiledProgram::FirstFreeRegister && r < static_cast<int>(values_.size()); ++r)
      if (values_[r].lastUse >= 0) Hold(r, r);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      at_ = static_cast<int>(i);
      EmitStep(steps_[i]);
      if (WritesRegister(steps_[i].op)) neverNegativeZero_[steps_[i].dst] = NeverNegativeZero(steps_[i].op);
      Release(steps_[i]);
    }
    if (usesFailFlag_) {
      leaf_ ? test(r8d, r8d) : cmp(byte[rsp], 0);
      jne(failed_, T_NEAR);
    }
  }

  // Failure paths, which jump back, and the constants.
  void EmitOutOfLine() {
    L(failed_);
    if (!leaf_) mov(rdi, qword[rsp + 8]);
    mov(word[rdi], -1);
    jmp(done_, T_NEAR);
    for (auto& [from, back] : failStubs_) {
      L(from);
      SetFail();
      jmp(back, T_NEAR);
    }
    for (auto& [from, back, dst] : zeroStubs_) {
      L(from);
      xorpd(dst, dst);
      SetFail();
      jmp(back, T_NEAR);
    }
    align(16);
    L(absMask_);
    dq(0x7fffffffffffffffULL), dq(0x7fffffffffffffffULL);
    for (auto& [bits, label] : constants_) {
      L(label);
      dq(bits);
    }
  }

  static constexpr int kAllocatable = 14;  // xmm14 and xmm15 are scratch
  const Xmm scratch_ = xmm14;
  const Xmm check_ = xmm15;

  struct Value {
    int xmm = -1;
    int slot = -1;
    int lastUse = -1;
  };

  // ---- Registers and slots.

  Xbyak::Address SlotAddress(int slot) { return qword[rsp + 16 + 8 * slot]; }

  Xbyak::Address Constant(double k) { return qword[rip + constants_[std::bit_cast<std::uint64_t>(k)]]; }

  void Hold(int xmm, int r) {
    holder_[xmm] = r;
    values_[r].xmm = xmm;
  }

  // Passes register r to f as an xmm register or its spill slot.
  template <class F>
  void Src(int r, F&& f) {
    if (values_[r].xmm >= 0)
      f(Xmm(values_[r].xmm));
    else
      f(SlotAddress(values_[r].slot));
  }

  void Load(const Xmm& to, int r) {
    if (values_[r].xmm == to.getIdx()) return;
    Src(r, [&](const Xbyak::Operand& o) {
      if (o.isMEM())
        movsd(to, o);
      else
        movapd(to, o);
    });
  }

  void SaveToSlot(int r) {
    Value& v = values_[r];
    if (v.slot >= 0) return;
    if (freeSlots_.empty()) freeSlots_.push_back(slotCount_++);
    v.slot = freeSlots_.back();
    freeSlots_.pop_back();
    movsd(SlotAddress(v.slot), Xmm(v.xmm));
  }

  // Read by the step being emitted, or its result.
  bool InUse(int r) const {
    if (WritesRegister(steps_[at_].op) && steps_[at_].dst == r) return true;
    return std::ranges::find(reads_[at_], r) != reads_[at_].end();
  }

  // A free register, spilling the held value used last when none is free.
  Xmm FreeRegister() {
    int victim = -1;
    for (int x = 0; x < kAllocatable; ++x) {
      if (holder_[x] < 0) return Xmm(x);
      if (InUse(holder_[x])) continue;
      if (victim < 0 || values_[holder_[x]].lastUse > values_[holder_[victim]].lastUse) victim = x;
    }
    const int r = holder_[victim];
    SaveToSlot(r);
    values_[r].xmm = -1;
    holder_[victim] = -1;
    return Xmm(victim);
  }

  // The register for a step's result, holding a's value: a's own register
  // when this step is its last use (a still names it until the step ends).
  Xmm ResultFrom(int a, int dst) {
    const Value& v = values_[a];
    if (v.xmm >= 0 && v.lastUse == at_) {
      const Xmm x(v.xmm);
      holder_[x.getIdx()] = dst;
      values_[dst].xmm = x.getIdx();
      return x;
    }
    const Xmm x = FreeRegister();
    Load(x, a);
    Hold(x.getIdx(), dst);
    return x;
  }

  Xmm FreshResult(int dst) {
    const Xmm x = FreeRegister();
    Hold(x.getIdx(), dst);
    return x;
  }

  // Frees what the step read for the last time, and a result nobody reads.
  void Release(const Step& s) {
    auto drop = [&](int r) {
      Value& v = values_[r];
      if (v.lastUse > at_) return;
      if (v.xmm >= 0 && holder_[v.xmm] == r) holder_[v.xmm] = -1;
      v.xmm = -1;
      if (v.slot >= 0) freeSlots_.push_back(v.slot);
      v.slot = -1;
      v.lastUse = std::numeric_limits<int>::max();  // never released twice
    };
    for (int r : reads_[at_]) drop(r);
    if (WritesRegister(s.op)) drop(s.dst);
  }

  // ---- Failure.

  void SetFail() { leaf_ ? mov(r8d, 1) : mov(byte[rsp], 1); }

  // fail |= !isfinite(v): v - v is NaN exactly when v is infinite or NaN.
  template <class Operand>
  void CheckFinite(const Operand& v, Xbyak::Label& onFailure) {
    if constexpr (std::is_same_v<Operand, Xbyak::Address>)
      movsd(check_, v);
    else
      movapd(check_, v);
    subsd(check_, v);
    ucomisd(check_, check_);
    jp(onFailure, T_NEAR);
  }

  void CheckRegister(int r) {
    auto& stub = failStubs_.emplace_back();
    Src(r, [&](const Xbyak::Operand& o) {
      if (o.isMEM())
        CheckFinite(static_cast<const Xbyak::Address&>(o), stub.from);
      else
        CheckFinite(static_cast<const Xmm&>(o), stub.from);
    });
    L(stub.back);
  }

  // Leaves the flags of r compared with zero; r may be in memory.
  void CompareWithZero(int r) {
    Xmm x = check_;
    if (values_[r].xmm >= 0)
      x = Xmm(values_[r].xmm);
    else
      Load(check_, r);
    ucomisd(x, Constant(0.0));
  }

  // ---- Arithmetic.

  // The +0 that turns a -0 sum into +0, as the interpreter's sums do. In
  // round to nearest a + b is -0 only when a and b are both -0, and a - b
  // only when a is -0 and b is +0; where that cannot happen adding +0
  // changes no bit (not even a NaN's) and is left out.
  void PositiveZero(const Step& s) {
    if (SumMayBeNegativeZero(s)) addsd(Xmm(values_[s.dst].xmm), Constant(0.0));
  }

  bool SumMayBeNegativeZero(const Step& s) const {
    const auto negativeZero = [](double k) { return k == 0 && std::signbit(k); };
    const auto positiveZero = [](double k) { return k == 0 && !std::signbit(k); };
    switch (s.op) {
      case OpCode::AddRR: return !neverNegativeZero_[s.a] && !neverNegativeZero_[s.b];
      case OpCode::AddRK: return !neverNegativeZero_[s.a] && negativeZero(s.k);
      case OpCode::SubRK: return !neverNegativeZero_[s.a] && positiveZero(s.k);
      case OpCode::SubKR: return negativeZero(s.k);
      default: return !neverNegativeZero_[s.a];
    }
  }

  // Sums, absolute values and squares are never -0.
  static bool NeverNegativeZero(OpCode op) { return IsSum(op) || op == OpCode::Abs || op == OpCode::SquareR; }

  template <class Op>
  void Binary(const Step& s, Op op) {
    const Xmm x = ResultFrom(s.a, s.dst);
    Src(s.b, [&](const Xbyak::Operand& o) { (this->*op)(x, o); });
  }

  template <class Op>
  void WithConstant(const Step& s, Op op) {
    const Xmm x = ResultFrom(s.a, s.dst);
    (this->*op)(x, Constant(s.k));
  }

  template <class Op>
  void ConstantFirst(const Step& s, Op op) {
    const Xmm x = FreshResult(s.dst);
    movsd(x, Constant(s.k));
    Src(s.a, [&](const Xbyak::Operand& o) { (this->*op)(x, o); });
  }

  // a +/- product, the product rounded first.
  void ProductTerm(const Step& s, bool subtract) {
    Load(scratch_, s.b);
    if (s.op == OpCode::AddMulRRK || s.op == OpCode::SubMulRRK || s.op == OpCode::AddMulRKR ||
        s.op == OpCode::SubMulRKR)
      mulsd(scratch_, Constant(s.k));
    if (s.op != OpCode::AddMulRRK && s.op != OpCode::SubMulRRK)
      Src(s.c, [&](const Xbyak::Operand& o) { mulsd(scratch_, o); });
    const Xmm x = ResultFrom(s.a, s.dst);
    if (subtract)
      subsd(x, scratch_);
    else
      addsd(x, scratch_);
    PositiveZero(s);
  }

  // Fails with 0 on a zero divisor; the registers are settled before the
  // branch, so both paths leave them alike.
  void Quotient(const Step& s, bool constantFirst) {
    const Xmm x = constantFirst ? FreshResult(s.dst) : ResultFrom(s.a, s.dst);
    if (constantFirst) movsd(x, Constant(s.k));
    const int divisor = constantFirst ? s.a : s.b;
    // Zero exactly when ucomisd says equal and not unordered.
    Xbyak::Label divide;
    auto& stub = zeroStubs_.emplace_back();
    stub.dst = x;
    CompareWithZero(divisor);
    jp(divide);
    je(stub.from, T_NEAR);
    L(divide);
    Src(divisor, [&](const Xbyak::Operand& o) { divsd(x, o); });
    L(stub.back);
  }

  // Calls fn with the step's operands; every live value is in its slot first.
  void Call(const Step& s, const void* fn, int arity, bool failFlag, bool constantFirst = false,
            bool constantSecond = false) {
    for (int x = 0; x < kAllocatable; ++x) {
      const int r = holder_[x];
      if (r >= 0 && values_[r].lastUse > at_) SaveToSlot(r);
    }
    if (arity == 1) {
      Load(xmm0, s.a);
    } else {
      if (constantFirst) {
        Load(xmm1, s.a);
        movsd(xmm0, Constant(s.k));
      } else if (constantSecond) {
        Load(xmm0, s.a);
        movsd(xmm1, Constant(s.k));
      } else {
        Load(scratch_, s.b);
        Load(xmm0, s.a);
        movapd(xmm1, scratch_);
      }
    }
    if (failFlag) mov(rdi, rsp);
    mov(rax, reinterpret_cast<std::uintptr_t>(fn));
    call(rax);
    for (int x = 0; x < kAllocatable; ++x) {
      if (holder_[x] >= 0) values_[holder_[x]].xmm = -1;
      holder_[x] = -1;
    }
    Hold(0, s.dst);
  }

  void Return(const Step& s) {
    switch (s.op) {
      case OpCode::RetK: movsd(xmm0, Constant(s.k)); return;
      case OpCode::Ret:
        Load(xmm0, s.a);
        CheckFinite(xmm0, failed_);
        return;
      case OpCode::RetDiffKR:
        CheckRegister(s.a);
        Load(scratch_, s.a);
        movsd(xmm0, Constant(s.k));
        subsd(xmm0, scratch_);
        return;
      default:
        CheckRegister(s.a);
        if (s.op == OpCode::RetDiffRR) CheckRegister(s.b);
        Load(scratch_, s.a);
        if (s.op == OpCode::RetDiffRR)
          Src(s.b, [&](const Xbyak::Operand& o) { subsd(scratch_, o); });
        else
          subsd(scratch_, Constant(s.k));
        movapd(xmm0, scratch_);
    }
  }

  void CountNonZero(const Step& s) {
    xor_(ecx, ecx);
    for (int r : reads_[at_]) {
      CompareWithZero(r);
      setne(al);
      setp(dl);
      or_(al, dl);
      movzx(eax, al);
      add(ecx, eax);
    }
    // Counts are whole numbers: more than k is more than floor(k).
    if (s.k < 0) {
      SetFail();
    } else if (s.k < 1e9) {
      Xbyak::Label within;
      cmp(ecx, static_cast<int>(std::floor(s.k)));
      jle(within);
      SetFail();
      L(within);
    }
  }

  void EmitStep(const Step& s) {
    using G = Xbyak::CodeGenerator;
    using Sse = void (G::*)(const Xmm&, const Xbyak::Operand&);
    const Sse kMul = &G::mulsd, kAdd = &G::addsd, kSub = &G::subsd, kDiv = &G::divsd;
    switch (s.op) {
      case OpCode::Fail: SetFail(); return;
      case OpCode::MulRR: Binary(s, kMul); return;
      case OpCode::MulRK: WithConstant(s, kMul); return;
      case OpCode::SquareR: Binary({s.op, s.dst, s.a, s.a, 0, 0}, kMul); return;
      case OpCode::DivRR: Quotient(s, false); return;
      case OpCode::DivRK:
        if (s.k == 0) {
          SetFail();
          const Xmm x = FreshResult(s.dst);
          xorpd(x, x);
          return;
        }
        WithConstant(s, kDiv);
        return;
      case OpCode::DivKR: Quotient(s, true); return;
      case OpCode::PowRR: Call(s, reinterpret_cast<const void*>(&PowerOf), 2, true); return;
      case OpCode::PowRK: Call(s, reinterpret_cast<const void*>(&PowerOf), 2, true, false, true); return;
      case OpCode::PowKR: Call(s, reinterpret_cast<const void*>(&PowerOf), 2, true, true); return;
      case OpCode::ModRR: Call(s, reinterpret_cast<const void*>(&RemainderOf), 2, true); return;
      case OpCode::ModRK: Call(s, reinterpret_cast<const void*>(&RemainderOf), 2, true, false, true); return;
      case OpCode::ModKR: Call(s, reinterpret_cast<const void*>(&RemainderOf), 2, true, true); return;
      case OpCode::Sin: Call(s, reinterpret_cast<const void*>(static_cast<MathFunction>(&std::sin)), 1, false); return;
      case OpCode::Cos: Call(s, reinterpret_cast<const void*>(static_cast<MathFunction>(&std::cos)), 1, false); return;
      case OpCode::Atan:
        Call(s, reinterpret_cast<const void*>(static_cast<MathFunction>(&std::atan)), 1, false);
        return;
      case OpCode::Tan: Call(s, reinterpret_cast<const void*>(&FunctionOf<TokenCode::Tan>), 1, true); return;
      case OpCode::Asin: Call(s, reinterpret_cast<const void*>(&FunctionOf<TokenCode::Asin>), 1, true); return;
      case OpCode::Acos: Call(s, reinterpret_cast<const void*>(&FunctionOf<TokenCode::Acos>), 1, true); return;
      case OpCode::Log: Call(s, reinterpret_cast<const void*>(&FunctionOf<TokenCode::Log>), 1, true); return;
      case OpCode::Ln: Call(s, reinterpret_cast<const void*>(&FunctionOf<TokenCode::Ln>), 1, true); return;
      case OpCode::Root: Call(s, reinterpret_cast<const void*>(&FunctionOf<TokenCode::Root>), 1, true); return;
      case OpCode::Abs: {
        const Xmm x = ResultFrom(s.a, s.dst);
        andpd(x, ptr[rip + absMask_]);
        return;
      }
      case OpCode::AddRR:
        Binary(s, kAdd);
        PositiveZero(s);
        return;
      case OpCode::SubRR:
        Binary(s, kSub);
        PositiveZero(s);
        return;
      case OpCode::AddRK:
        WithConstant(s, kAdd);
        PositiveZero(s);
        return;
      case OpCode::SubRK:
        WithConstant(s, kSub);
        PositiveZero(s);
        return;
      case OpCode::SubKR:
        ConstantFirst(s, kSub);
        PositiveZero(s);
        return;
      case OpCode::AddMulRRK:
      case OpCode::AddMulRRR:
      case OpCode::AddMulRKR: ProductTerm(s, false); return;
      case OpCode::SubMulRRK:
      case OpCode::SubMulRRR:
      case OpCode::SubMulRKR: ProductTerm(s, true); return;
      case OpCode::Check: CheckRegister(s.a); return;
      case OpCode::FailIfNonZero: {
        // Non-zero: not equal, or unordered.
        auto& stub = failStubs_.emplace_back();
        CompareWithZero(s.a);
        jp(stub.from, T_NEAR);
        jne(stub.from, T_NEAR);
        L(stub.back);
        return;
      }
      case OpCode::CountNonZero: CountNonZero(s); return;
      default: Return(s); return;
    }
  }

  struct FailStubLabels {
    Xbyak::Label from, back;
  };
  struct ZeroStubLabels {
    Xbyak::Label from, back;
    Xmm dst;
  };

  const bool leaf_;
  std::vector<Step> steps_;
  std::vector<std::vector<int>> reads_;
  std::vector<Value> values_;
  std::vector<bool> neverNegativeZero_ = std::vector<bool>(values_.size(), false);
  int holder_[kAllocatable] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::vector<int> freeSlots_;
  int slotCount_ = 0;
  int at_ = 0;
  bool usesFailFlag_ = false;
  Xbyak::Label done_, failed_, absMask_;
  std::deque<FailStubLabels> failStubs_;
  std::deque<ZeroStubLabels> zeroStubs_;
  std::map<std::uint64_t, Xbyak::Label> constants_;
};

}  // namespace

MachineCode CompileToMachineCode(const CompiledProgram& p) {
  if (ReturnsConstant(p)) return {};
  try {
    const std::size_t size = 4096 + 320 * p.code.size() + 48 * p.countLists.size();
    const bool leaf = std::ranges::none_of(p.code, [](const Instruction& in) { return MakesCall(in.op); });
    auto emitter = std::make_shared<Emitter>(p, size, leaf);
    if (!emitter->Emit()) {
      if (!leaf) return {};
      emitter = std::make_shared<Emitter>(p, size, false);
      if (!emitter->Emit()) return {};
    }
    if (!emitter->setProtectModeRE(false)) return {};
    return {emitter->getCode<MachineCode::Entry>(), emitter};
  } catch (const Xbyak::Error&) {
    return {};
  } catch (const std::bad_alloc&) {
    return {};
  }
}

}  // namespace curvella

#else

namespace curvella {

MachineCode CompileToMachineCode(const CompiledProgram&) { return {}; }

}  // namespace curvella

#endif
