/*
 * Turns one side of an equation, or both with their difference, into a straight-line register
 * program. WalkTokens drives an EmitDomain, whose values are either constants known now or numbers
 * of registers filled at run time. Operations on constants are folded at once; others append an
 * instruction that writes a new register. FinishProgram then runs the peephole passes and attaches
 * machine code, either taken over from an equal earlier program or newly made. Each program needs
 * its own EmitDomain, because the record of checked variables belongs to one instruction list.
 */
#include "language/compile_program.h"

#include <vector>

#include "language/evaluator.h"
#include "language/numeric_domain.h"
#include "language/program_jit.h"
#include "language/program_peephole.h"
#include "language/token_walk.h"

namespace curvella {

namespace {

// Walks the tokens like the evaluator but emits instructions; values known
// while compiling (literal runs) are folded with the evaluator's arithmetic.
class EmitDomain {
 public:
  // A default program already holds one RetK, which would return before anything appended after
  // it.
  explicit EmitDomain(CompiledProgram& p) : p_(p) { p_.code.clear(); }

  // Either a constant in c or a register number in reg, as isConst tells; the other field is then
  // meaningless. The single flag matters only for constants, which hand it to NumericDomain when
  // folded.
  struct Value {
    bool isConst;
    double c;
    int reg;
    bool single;
    bool mayBeNegZero;  // a register that may hold -0, which a sum turns into +0
  };
  struct Term {
    Value v;
    bool minus;
  };
  struct Terms {
    int level;
    std::vector<Term> list;
  };

  // A failure found here becomes an instruction in the program, so this domain has none to report.
  bool Clear() const { return true; }
  Value Zero() const { return Const(0); }
  Value Literal(float f) const { return {true, f, 0, true, false}; }
  // The token walk fails on reading a point that is no number; the first
  // read of each variable checks it, later ones need not.
  Value Variable(TokenCode t) {
    const int reg = t == TokenCode::X ? 0 : t == TokenCode::Y ? 1 : 2;
    // The program has no branches, so a check placed at the first read runs before every later
    // one.
    if (!checkedVariable_[reg]) p_.code.push_back({OpCode::Check, 0, static_cast<std::uint16_t>(reg)});
    checkedVariable_[reg] = true;
    return {false, 0, reg, false, true};
  }

  Value Multiply(Value a, Value b) {
    if (a.isConst && b.isConst) return Fold(numeric_.Multiply(Num(a), Num(b)));
    // Multiplication commutes, so moving the constant to b spares a KR form: 2 * x becomes MulRK
    // with a = 0 and k = 2.
    if (a.isConst) std::swap(a, b);
    return b.isConst ? Emit(OpCode::MulRK, a.reg, 0, b.c) : Emit(OpCode::MulRR, a.reg, b.reg);
  }

  Value Binary(TokenCode op, Value a, Value b) {
    if (op == TokenCode::Times) return Multiply(a, b);
    if (a.isConst && b.isConst) return Fold(numeric_.Binary(op, Num(a), Num(b)));
    switch (op) {
      case TokenCode::Divide:
        // Division by a constant zero fails whatever the numerator, so it is settled before the
        // operand forms are chosen.
        if (b.isConst && b.c == 0) return StaticFail();
        return Mixed(a, b, OpCode::DivRR, OpCode::DivRK, OpCode::DivKR);
      case TokenCode::Power:
        // The base must be a register, as two constants were folded above. A square is never -0,
        // so a sum may use it as it is.
        if (b.isConst && b.c == 2) return Emit(OpCode::SquareR, a.reg, 0, 0, false);
        return Mixed(a, b, OpCode::PowRR, OpCode::PowRK, OpCode::PowKR);
      default: return Mixed(a, b, OpCode::ModRR, OpCode::ModRK, OpCode::ModKR);
    }
  }

  Value Function(TokenCode f, Value v) {
    if (v.isConst) return Fold(numeric_.Function(f, Num(v)));
    // Relies on the functions standing in the same order in TokenCode and OpCode, from Sin on. A
    // function added to one enum must go to the same place in the other.
    const int op = static_cast<int>(OpCode::Sin) + (static_cast<int>(f) - static_cast<int>(TokenCode::Sin));
    return Emit(static_cast<OpCode>(op), v.reg, 0, 0, f != TokenCode::Abs);
  }

  Terms BeginTerms(int level) const { return {level, {}}; }
  void StoreTerm(Terms& t, Value v, bool minus) const {
    // A constant zero, -0 included, adds nothing and must not count towards the term limit.
    if (v.isConst && v.c == 0) return;
    t.list.push_back({v, minus});
  }

  Value SumTerms(const Terms& t) {
    EmitTermLimits(t);
    return AddTerms(t.list);
  }

  // right - left, as the root search compares the sides.
  void ReturnGap(Value left, Value right) {
    if (left.isConst && right.isConst) return Return(Const(right.c - left.c));
    const auto reg = [](Value v) { return static_cast<std::uint16_t>(v.reg); };
    // The register operand always goes in a. For y = 3 the left side is register 1 and the right a
    // constant, so RetDiffKR gives 3 - y.
    if (left.isConst)
      p_.code.push_back({OpCode::RetDiffRK, 0, reg(right), 0, 0, left.c});
    else if (right.isConst)
      p_.code.push_back({OpCode::RetDiffKR, 0, reg(left), 0, 0, right.c});
    else
      p_.code.push_back({OpCode::RetDiffRR, 0, reg(right), reg(left)});
  }

  void Return(Value v) {
    if (v.isConst)
      p_.code.push_back({OpCode::RetK, 0, 0, 0, 0, v.c});
    else
      p_.code.push_back({OpCode::Ret, 0, static_cast<std::uint16_t>(v.reg)});
  }

 private:
  static Value Const(double c) { return {true, c, 0, false, false}; }
  static NumericDomain::Value Num(Value v) { return {v.c, v.single}; }

  Value Fold(NumericDomain::Value r) {
    // The error is cleared once turned into an instruction, or the next fold would seem to fail
    // too.
    if (scratch_.EqError) {
      scratch_.EqError = 0;
      return StaticFail();
    }
    return {true, r.v, 0, r.single, false};
  }

  Value StaticFail() {
    p_.code.push_back({OpCode::Fail});
    return Const(0);
  }

  Value Emit(OpCode op, int a, int b = 0, double k = 0, bool mayBeNegZero = true) {
    // Every result gets a fresh register, so values emitted earlier stay readable, such as the
    // left side while the right is computed.
    const int dst = p_.registerCount++;
    p_.code.push_back(
        {op, static_cast<std::uint16_t>(dst), static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), 0, k});
    return {false, 0, dst, false, mayBeNegZero};
  }

  // At least one operand must be a register. In the KR form a names the right operand and k holds
  // the left: 2 / x becomes DivKR with a = 0 and k = 2.
  Value Mixed(Value a, Value b, OpCode rr, OpCode rk, OpCode kr) {
    if (b.isConst) return Emit(rk, a.reg, 0, b.c);
    if (a.isConst) return Emit(kr, b.reg, 0, a.c);
    return Emit(rr, a.reg, b.reg);
  }

  // The evaluator fails on a non-zero term above level 10 or on the 51st
  // non-zero term of one call; whether a register term is zero is known
  // only when running.
  void EmitTermLimits(const Terms& t) {
    // Constant terms in the list are non-zero, as StoreTerm dropped the others, so they can be
    // counted now.
    int constTerms = 0;
    std::vector<std::uint16_t> regs;
    for (const Term& term : t.list) {
      if (term.v.isConst)
        ++constTerms;
      else
        regs.push_back(static_cast<std::uint16_t>(term.v.reg));
    }
    if (t.level > MaxTermLevel) {
      if (constTerms > 0) StaticFail();
      for (auto r : regs) p_.code.push_back({OpCode::FailIfNonZero, 0, r});
    } else if (constTerms > MaxTerms) {
      StaticFail();
    } else if (constTerms + static_cast<int>(regs.size()) > MaxTerms) {
      // Here a is the offset into countLists, b the number of registers and k how many may be
      // non-zero. With a limit of 50, 10 constants and 45 registers give k = 40.
      const auto first = static_cast<std::uint16_t>(p_.countLists.size());
      p_.countLists.insert(p_.countLists.end(), regs.begin(), regs.end());
      p_.code.push_back({OpCode::CountNonZero, 0, first, static_cast<std::uint16_t>(regs.size()), 0,
                         static_cast<double>(MaxTerms - constTerms)});
    }
  }

  // The terms in the evaluator's order. Zero register terms add nothing
  // and every partial sum of the evaluator is free of -0, which the add
  // instructions reproduce by adding +0 to each result; so the first two
  // terms may be added directly.
  Value AddTerms(const std::vector<Term>& list) {
    // Only leading constants are folded together; later ones keep their place, because regrouping
    // could change the rounding. 1 + 2 + x + 3 becomes x + 3, then + 3.
    std::size_t i = 0;
    Value acc = Const(0);
    while (i < list.size() && list[i].v.isConst) acc = FoldAdd(acc, list[i++]);
    if (i == list.size()) return acc;
    if (i == 0) {
      const Term& first = list[0];
      if (list.size() == 1 || first.minus) {
        acc = FirstTerm(first);
        i = 1;
      } else {
        acc = AddTerm(first.v, list[1]);
        i = 2;
      }
    }
    for (; i < list.size(); ++i) acc = AddTerm(acc, list[i]);
    return acc;
  }

  // A sum that Checked rejects leaves a Fail in the program and the total restarts at 0.
  Value FoldAdd(Value acc, const Term& term) {
    bool fail = false;
    const double s = arith::Checked(acc.c + (term.minus ? -term.v.c : term.v.c), fail);
    return fail ? StaticFail() : Const(s);
  }

  // A negated term becomes 0 - v. A plain one is used without an instruction unless it may be -0,
  // when adding 0 makes it +0.
  Value FirstTerm(const Term& term) {
    const Value v = term.v;
    if (term.minus) return Sum(Emit(OpCode::SubKR, v.reg, 0, 0));
    if (!v.mayBeNegZero) return v;
    return Sum(Emit(OpCode::AddRK, v.reg, 0, 0));
  }

  Value AddTerm(Value acc, const Term& term) {
    const Value v = term.v;
    if (acc.isConst) {
      return Sum(term.minus ? Emit(OpCode::SubKR, v.reg, 0, acc.c) : Emit(OpCode::AddRK, v.reg, 0, acc.c));
    }
    if (v.isConst) return Sum(Emit(term.minus ? OpCode::SubRK : OpCode::AddRK, acc.reg, 0, v.c));
    return Sum(Emit(term.minus ? OpCode::SubRR : OpCode::AddRR, acc.reg, v.reg));
  }

  static Value Sum(Value v) {
    v.mayBeNegZero = false;
    return v;
  }

  CompiledProgram& p_;
  bool checkedVariable_[3] = {false, false, false};
  // Must be declared before numeric_, which is constructed from it.
  EvalContext scratch_;
  NumericDomain numeric_{scratch_};
};

// The constant and the machine code are derived from the final instructions, so the passes come
// first. The constant must also be set before the comparison, which includes it.
void FinishProgram(CompiledProgram& p, const CompiledProgram& previous) {
  FuseProductTerms(p);
  CheckWhereNeeded(p);
  UseResultInPlace(p);
  if (ReturnsConstant(p)) p.constant = p.code[0].k;
  // Equal programs compare by their instructions alone.
  p.machine = p == previous && previous.machine.entry ? previous.machine : CompileToMachineCode(p);
}

}  // namespace

CompiledProgram BuildCompiledProgram(const EqSlot& slot, int start, const CompiledProgram& previous) {
  CompiledProgram p;
  EmitDomain d(p);
  int pos = start;
  d.Return(WalkTokens(pos, slot, 0, d));
  FinishProgram(p, previous);
  return p;
}

CompiledProgram BuildGapProgram(const EqSlot& slot, const CompiledProgram& previous) {
  CompiledProgram p;
  EmitDomain d(p);
  int left = 1, right = FindRhsStart(slot);
  // A statement of its own, so that the left side's instructions come first. Both walks share one
  // domain, so a variable checked on the left is not checked again on the right.
  const auto leftValue = WalkTokens(left, slot, 0, d);
  d.ReturnGap(leftValue, WalkTokens(right, slot, 0, d));
  FinishProgram(p, previous);
  return p;
}

// Each program is compared with its own counterpart, so a change to the right side alone lets Left
// keep its machine code.
CompiledEquation BuildCompiledEquation(const EqSlot& slot, const CompiledEquation& previous) {
  return {BuildCompiledProgram(slot, 1, previous.Left), BuildCompiledProgram(slot, FindRhsStart(slot), previous.Right),
          BuildGapProgram(slot, previous.Gap)};
}

}  // namespace curvella
