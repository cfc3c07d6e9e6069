#include "language/program_jit.h"

#if defined(__x86_64__)

#include <xbyak/xbyak.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <type_traits>
#include <vector>

#include "base/vector_state.h"
#include "language/arithmetic.h"

namespace curvella {

namespace {

// The interpreter's calls with a fixed signature: doubles in xmm0 and xmm1,
// the fail flag's address in rdi, the result in xmm0. The functions' own
// domains are checked in the machine code, which then calls libm directly.
using MathFunction = double (*)(double);
double PowerOf(double a, double b, bool* fail) { return arith::RaisePower(a, b, *fail); }
double RemainderOf(double a, double b, bool* fail) { return arith::Remainder(a, b, *fail); }
const void* Address(MathFunction f) { return reinterpret_cast<const void*>(f); }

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

// The calls that report failure through a flag in the frame.
bool SetsFailFlag(OpCode op) {
  switch (op) {
    case OpCode::PowRR:
    case OpCode::PowRK:
    case OpCode::PowKR:
    case OpCode::ModRR:
    case OpCode::ModRK:
    case OpCode::ModKR: return true;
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
    case OpCode::Ln: return true;
    default: return false;
  }
}

using Xbyak::Xmm;

// Emits the steps in order. Values stay in xmm registers while there is
// room and are spilled to the stack frame otherwise, and around calls,
// which clobber every xmm register. A failure jumps straight out, setting
// eqError and returning 0: nothing computed after it matters.
class Emitter : public Xbyak::CodeGenerator {
 public:
  // A leaf makes no calls: it needs no frame while its values fit in xmm
  // registers, and keeps eqError's address in rdi.
  Emitter(const CompiledProgram& p, std::size_t maxSize, bool leaf)
      : Xbyak::CodeGenerator(maxSize, Xbyak::DontSetProtectRWE),
        leaf_(leaf),
        steps_(Steps(p)),
        values_(p.registerCount) {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      reads_.push_back(Reads(steps_[i], p));
      for (int r : reads_.back()) values_[r].lastUse = static_cast<int>(i);
    }
    for (const Step& s : steps_) usesFailFlag_ = usesFailFlag_ || SetsFailFlag(s.op);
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
    if (usesFailFlag_) mov(byte[rsp], 0);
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
  }

  // The failure exit and the constants.
  void EmitOutOfLine() {
    L(failed_);
    if (!leaf_) mov(rdi, qword[rsp + 8]);
    mov(word[rdi], -1);
    xorpd(xmm0, xmm0);
    jmp(done_, T_NEAR);
    align(16);
    L(absMask_);
    dq(0x7fffffffffffffffULL), dq(0x7fffffffffffffffULL);
    L(signMask_);
    dq(0x8000000000000000ULL), dq(0x8000000000000000ULL);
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

  void Fail() { jmp(failed_, T_NEAR); }

  // Fails unless v is finite: v - v is NaN exactly when v is infinite or NaN.
  template <class Operand>
  void CheckFinite(const Operand& v) {
    if constexpr (std::is_same_v<Operand, Xbyak::Address>)
      movsd(check_, v);
    else
      movapd(check_, v);
    subsd(check_, v);
    ucomisd(check_, check_);
    jp(failed_, T_NEAR);
  }

  void CheckRegister(int r) {
    Src(r, [&](const Xbyak::Operand& o) {
      if (o.isMEM())
        CheckFinite(static_cast<const Xbyak::Address&>(o));
      else
        CheckFinite(static_cast<const Xmm&>(o));
    });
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

  // Fails on a zero divisor.
  void Quotient(const Step& s, bool constantFirst) {
    const int divisor = constantFirst ? s.a : s.b;
    // Zero exactly when ucomisd says equal and not unordered.
    Xbyak::Label divide;
    CompareWithZero(divisor);
    jp(divide);
    je(failed_, T_NEAR);
    L(divide);
    const Xmm x = constantFirst ? FreshResult(s.dst) : ResultFrom(s.a, s.dst);
    if (constantFirst) movsd(x, Constant(s.k));
    Src(divisor, [&](const Xbyak::Operand& o) { divsd(x, o); });
  }

  // Calls fn once every live value is in its slot; arguments() then puts
  // the operands in xmm0 and xmm1, where it may work on them freely.
  template <class Arguments>
  void Call(const Step& s, const void* fn, Arguments&& arguments) {
    for (int x = 0; x < kAllocatable; ++x) {
      const int r = holder_[x];
      if (r >= 0 && values_[r].lastUse > at_) SaveToSlot(r);
    }
    arguments();
    mov(rax, reinterpret_cast<std::uintptr_t>(fn));
    call(rax);
    for (int x = 0; x < kAllocatable; ++x) {
      if (holder_[x] >= 0) values_[holder_[x]].xmm = -1;
      holder_[x] = -1;
    }
    Hold(0, s.dst);
  }

  void CallOnOperand(const Step& s, MathFunction fn) {
    Call(s, Address(fn), [&] { Load(xmm0, s.a); });
  }

  // Powers and remainders, failing through the flag at [rsp].
  void CallWithFlag(const Step& s, const void* fn, bool constantFirst, bool constantSecond) {
    Call(s, fn, [&] {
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
      mov(rdi, rsp);
    });
    cmp(byte[rsp], 0);
    jne(failed_, T_NEAR);
  }

  // ---- Functions, with the interpreter's domains and formulas.

  // log and ln: fail unless v > 0, which NaN is not.
  void Logarithm(const Step& s, bool decimal) {
    Call(s, Address(&std::log), [&] {
      Load(xmm0, s.a);
      ucomisd(xmm0, Constant(0.0));
      jbe(failed_, T_NEAR);
    });
    if (decimal) divsd(xmm0, Constant(arith::Ln10()));
  }

  // Fails where v < 0; sqrtsd rounds as std::sqrt does.
  void Root(const Step& s) {
    xorpd(check_, check_);
    Src(s.a, [&](const Xbyak::Operand& o) { ucomisd(check_, o); });
    ja(failed_, T_NEAR);
    const Xmm x = ResultFrom(s.a, s.dst);
    sqrtsd(x, x);
  }

  void Tangent(const Step& s) {
    CallOnOperand(s, &std::tan);
    CheckFinite(xmm0);
  }

  // asin v = atan(v / sqrt(1 - v*v)) and acos v = atan(-v / sqrt(1 - v*v))
  // + pi/2, for |v| < 1 only (not for NaN).
  void ArcSineOrCosine(const Step& s, bool cosine) {
    Call(s, Address(&std::atan), [&] {
      Load(xmm0, s.a);
      movapd(check_, xmm0);
      andpd(check_, ptr[rip + absMask_]);
      movsd(scratch_, Constant(1.0));
      ucomisd(scratch_, check_);
      jbe(failed_, T_NEAR);
      movapd(check_, xmm0);
      mulsd(check_, xmm0);
      subsd(scratch_, check_);
      sqrtsd(scratch_, scratch_);
      if (cosine) xorpd(xmm0, ptr[rip + signMask_]);
      divsd(xmm0, scratch_);
    });
    if (cosine) addsd(xmm0, Constant(arith::HalfPi()));
  }

  void Return(const Step& s) {
    switch (s.op) {
      case OpCode::RetK: movsd(xmm0, Constant(s.k)); return;
      case OpCode::Ret:
        Load(xmm0, s.a);
        CheckFinite(xmm0);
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
      Fail();
    } else if (s.k < 1e9) {
      cmp(ecx, static_cast<int>(std::floor(s.k)));
      jg(failed_, T_NEAR);
    }
  }

  void EmitStep(const Step& s) {
    using G = Xbyak::CodeGenerator;
    using Sse = void (G::*)(const Xmm&, const Xbyak::Operand&);
    const Sse kMul = &G::mulsd, kAdd = &G::addsd, kSub = &G::subsd, kDiv = &G::divsd;
    switch (s.op) {
      case OpCode::Fail: Fail(); return;
      case OpCode::MulRR: Binary(s, kMul); return;
      case OpCode::MulRK: WithConstant(s, kMul); return;
      case OpCode::SquareR: Binary({s.op, s.dst, s.a, s.a, 0, 0}, kMul); return;
      case OpCode::DivRR: Quotient(s, false); return;
      case OpCode::DivRK:
        if (s.k == 0) {
          Fail();
          FreshResult(s.dst);
          return;
        }
        WithConstant(s, kDiv);
        return;
      case OpCode::DivKR: Quotient(s, true); return;
      case OpCode::PowRR: CallWithFlag(s, reinterpret_cast<const void*>(&PowerOf), false, false); return;
      case OpCode::PowRK: CallWithFlag(s, reinterpret_cast<const void*>(&PowerOf), false, true); return;
      case OpCode::PowKR: CallWithFlag(s, reinterpret_cast<const void*>(&PowerOf), true, false); return;
      case OpCode::ModRR: CallWithFlag(s, reinterpret_cast<const void*>(&RemainderOf), false, false); return;
      case OpCode::ModRK: CallWithFlag(s, reinterpret_cast<const void*>(&RemainderOf), false, true); return;
      case OpCode::ModKR: CallWithFlag(s, reinterpret_cast<const void*>(&RemainderOf), true, false); return;
      case OpCode::Sin: CallOnOperand(s, &std::sin); return;
      case OpCode::Cos: CallOnOperand(s, &std::cos); return;
      case OpCode::Atan: CallOnOperand(s, &std::atan); return;
      case OpCode::Tan: Tangent(s); return;
      case OpCode::Asin: ArcSineOrCosine(s, false); return;
      case OpCode::Acos: ArcSineOrCosine(s, true); return;
      case OpCode::Log: Logarithm(s, true); return;
      case OpCode::Ln: Logarithm(s, false); return;
      case OpCode::Root: Root(s); return;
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
      case OpCode::FailIfNonZero:
        // Non-zero: not equal, or unordered.
        CompareWithZero(s.a);
        jp(failed_, T_NEAR);
        jne(failed_, T_NEAR);
        return;
      case OpCode::CountNonZero: CountNonZero(s); return;
      default: Return(s); return;
    }
  }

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
  Xbyak::Label done_, failed_, absMask_, signMask_;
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
