#include "language/compile_program.h"

#include <vector>

#include "language/evaluator.h"
#include "language/numeric_domain.h"
#include "language/token_walk.h"

namespace curvella {

namespace {

// Walks the tokens like the evaluator but emits instructions; values known
// while compiling (literal runs) are folded with the evaluator's arithmetic.
class EmitDomain {
 public:
  explicit EmitDomain(CompiledProgram& p) : p_(p) { p_.code.clear(); }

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

  bool Clear() const { return true; }
  Value Zero() const { return Const(0); }
  Value Literal(float f) const { return {true, f, 0, true, false}; }
  Value Variable(TokenCode t) const {
    return {false, 0, t == TokenCode::X ? 0 : t == TokenCode::Y ? 1 : 2, false, true};
  }

  Value Multiply(Value a, Value b) {
    if (a.isConst && b.isConst) return Fold(numeric_.Multiply(Num(a), Num(b)));
    if (a.isConst) std::swap(a, b);
    return b.isConst ? Emit(OpCode::MulRK, a.reg, 0, b.c) : Emit(OpCode::MulRR, a.reg, b.reg);
  }

  Value Binary(TokenCode op, Value a, Value b) {
    if (op == TokenCode::Times) return Multiply(a, b);
    if (a.isConst && b.isConst) return Fold(numeric_.Binary(op, Num(a), Num(b)));
    switch (op) {
      case TokenCode::Divide:
        if (b.isConst && b.c == 0) return StaticFail();
        return Mixed(a, b, OpCode::DivRR, OpCode::DivRK, OpCode::DivKR);
      case TokenCode::Power:
        if (b.isConst && b.c == 2) return Emit(OpCode::SquareR, a.reg);
        return Mixed(a, b, OpCode::PowRR, OpCode::PowRK, OpCode::PowKR);
      default: return Mixed(a, b, OpCode::ModRR, OpCode::ModRK, OpCode::ModKR);
    }
  }

  Value Function(TokenCode f, Value v) {
    if (v.isConst) return Fold(numeric_.Function(f, Num(v)));
    const int op = static_cast<int>(OpCode::Sin) + (static_cast<int>(f) - static_cast<int>(TokenCode::Sin));
    return Emit(static_cast<OpCode>(op), v.reg);
  }

  Terms BeginTerms(int level) const { return {level, {}}; }
  void StoreTerm(Terms& t, Value v, bool minus) const {
    if (v.isConst && v.c == 0) return;
    t.list.push_back({v, minus});
  }

  Value SumTerms(const Terms& t) {
    EmitTermLimits(t);
    Value acc = Const(0);
    for (const Term& term : t.list) acc = AddTerm(acc, term);
    return acc;
  }

  void Return(Value v) {
    if (v.isConst)
      p_.code.push_back({OpCode::RetK, 0, 0, 0, v.c});
    else
      p_.code.push_back({OpCode::Ret, 0, static_cast<std::uint16_t>(v.reg), 0, 0});
  }

 private:
  static Value Const(double c) { return {true, c, 0, false, false}; }
  static NumericDomain::Value Num(Value v) { return {v.c, v.single}; }

  Value Fold(NumericDomain::Value r) {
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
    const int dst = p_.registerCount++;
    p_.code.push_back({op, static_cast<std::uint16_t>(dst), static_cast<std::uint16_t>(a),
                       static_cast<std::uint16_t>(b), k});
    return {false, 0, dst, false, mayBeNegZero};
  }

  Value Mixed(Value a, Value b, OpCode rr, OpCode rk, OpCode kr) {
    if (b.isConst) return Emit(rk, a.reg, 0, b.c);
    if (a.isConst) return Emit(kr, b.reg, 0, a.c);
    return Emit(rr, a.reg, b.reg);
  }

  // The evaluator fails on a non-zero term above level 10 or on the 51st
  // non-zero term of one call; whether a register term is zero is known
  // only when running.
  void EmitTermLimits(const Terms& t) {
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
      const auto first = static_cast<std::uint16_t>(p_.countLists.size());
      p_.countLists.insert(p_.countLists.end(), regs.begin(), regs.end());
      p_.code.push_back({OpCode::CountNonZero, 0, first, static_cast<std::uint16_t>(regs.size()),
                         static_cast<double>(MaxTerms - constTerms)});
    }
  }

  // acc + term in the evaluator's order; zero register terms add nothing,
  // except that a lone -0 comes out as +0, as an empty sum would.
  Value AddTerm(Value acc, const Term& term) {
    const Value v = term.v;
    if (acc.isConst && v.isConst) {
      bool fail = false;
      const double s = arith::Checked(acc.c + (term.minus ? -v.c : v.c), fail);
      return fail ? StaticFail() : Const(s);
    }
    Value r;
    if (acc.isConst && acc.c == 0 && !term.minus) {
      if (!v.mayBeNegZero) return v;
      if (v.reg < 3) return {false, 0, v.reg + 3, false, false};
      r = Emit(OpCode::AddRK, v.reg, 0, 0);
    } else if (acc.isConst) {
      r = term.minus ? Emit(OpCode::SubKR, v.reg, 0, acc.c) : Emit(OpCode::AddRK, v.reg, 0, acc.c);
    } else if (v.isConst) {
      r = term.minus ? Emit(OpCode::SubRK, acc.reg, 0, v.c) : Emit(OpCode::AddRK, acc.reg, 0, v.c);
    } else {
      r = Emit(term.minus ? OpCode::SubRR : OpCode::AddRR, acc.reg, v.reg);
    }
    r.mayBeNegZero = false;
    return r;
  }

  CompiledProgram& p_;
  EvalContext scratch_;
  NumericDomain numeric_{scratch_};
};

// Folds "sum + register * constant" when that product feeds nothing else.
void FuseProductTerms(CompiledProgram& p) {
  std::vector<int> uses(p.registerCount, 0), producer(p.registerCount, -1);
  for (std::size_t i = 0; i < p.code.size(); ++i) {
    const Instruction& in = p.code[i];
    if (in.op == OpCode::Ret || in.op == OpCode::FailIfNonZero) ++uses[in.a];
    else if (in.op != OpCode::CountNonZero && in.op != OpCode::Fail && in.op != OpCode::RetK) {
      ++uses[in.a];
      ++uses[in.b];
      producer[in.dst] = static_cast<int>(i);
    }
  }
  for (auto r : p.countLists) ++uses[r];
  std::vector<bool> dead(p.code.size(), false);
  for (Instruction& in : p.code) {
    if (in.op != OpCode::AddRR) continue;
    for (int side = 0; side < 2; ++side) {
      const int term = side == 0 ? in.b : in.a;
      const int pi = producer[term];
      if (pi < 0 || uses[term] != 1 || p.code[pi].op != OpCode::MulRK) continue;
      const int acc = side == 0 ? in.a : in.b;
      dead[pi] = true;
      in = {OpCode::AddMulRRK, in.dst, static_cast<std::uint16_t>(acc), p.code[pi].a, p.code[pi].k};
      break;
    }
  }
  std::vector<Instruction> kept;
  for (std::size_t i = 0; i < p.code.size(); ++i)
    if (!dead[i]) kept.push_back(p.code[i]);
  p.code = std::move(kept);
}

}  // namespace

CompiledProgram BuildCompiledProgram(const EqSlot& slot, int start) {
  CompiledProgram p;
  EmitDomain d(p);
  int pos = start;
  d.Return(WalkTokens(pos, slot, 0, d));
  FuseProductTerms(p);
  return p;
}

CompiledEquation BuildCompiledEquation(const EqSlot& slot) {
  return {BuildCompiledProgram(slot, 1), BuildCompiledProgram(slot, FindRhsStart(slot))};
}

}  // namespace curvella
