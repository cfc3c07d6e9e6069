#pragma once
// Arithmetic on values as the token walker sees them: doubles, with literal
// products kept in single precision. Used by the reference evaluator and by
// the compiler to fold literal runs.
#include <algorithm>

#include "language/arithmetic.h"
#include "language/eval_context.h"
#include "language/token_code.h"

namespace curvella {

// Evaluates as the walk goes, storing terms in TermSums.
struct NumericDomain {
  EvalContext& ctx;

  // single: a literal or a product/quotient of literals, kept in single precision.
  struct Value {
    double v;
    bool single;
  };
  struct Terms {
    int level;
    int n;
  };

  bool Clear() const { return ctx.EqError == 0; }
  Value Zero() const { return {0, false}; }
  Value Literal(float f) const { return {f, true}; }
  // An infinite or NaN point fails where the equation reads it: otherwise
  // atan, a quotient or a power could turn it into a number.
  Value Variable(TokenCode t) {
    const double v = t == TokenCode::X ? ctx.VarX : t == TokenCode::Y ? ctx.VarY : ctx.VarZ;
    return Checked({v, false}, !std::isfinite(v));
  }
  Value Checked(Value r, bool fail) {
    if (fail) ctx.EqError = -1;
    return r;
  }
  Value Multiply(Value a, Value b) {
    bool fail = false;
    Value r{arith::Multiply(a.v, b.v, fail), false};
    if (a.single && b.single && !fail) r = {arith::Checked(ToSingle(r.v), fail), true};
    return Checked(r, fail);
  }
  Value Binary(TokenCode op, Value a, Value b) {
    bool fail = false;
    Value r{0, false};
    switch (op) {
      case TokenCode::Times: return Multiply(a, b);
      case TokenCode::Divide:
        r.v = arith::Divide(a.v, b.v, fail);
        if (a.single && b.single && !fail) r = {arith::Checked(ToSingle(r.v), fail), true};
        break;
      case TokenCode::Power: r.v = arith::RaisePower(a.v, b.v, fail); break;
      default: r.v = arith::Remainder(a.v, b.v, fail); break;
    }
    return Checked(r, fail);
  }
  Value Function(TokenCode f, Value v) {
    bool fail = false;
    const Value r{arith::ApplyFunction(f, v.v, fail), false};
    return Checked(r, fail);
  }
  Terms BeginTerms(int level) const { return {level, 0}; }
  void StoreTerm(Terms& t, Value v, bool minus) {
    if (v.v == 0) return;
    ++t.n;
    if (t.level > MaxTermLevel || t.n > MaxTerms) {
      ctx.EqError = -1;
      return;
    }
    ctx.TermSums[t.level][t.n] = minus ? -v.v : v.v;
  }
  Value SumTerms(const Terms& t) {
    double sum = 0;
    const int n = t.level > MaxTermLevel ? 0 : std::min(t.n, MaxTerms);
    for (int j = 1; j <= n; ++j) sum += ctx.TermSums[t.level][j];
    bool fail = false;
    const Value r{arith::Checked(sum, fail), false};
    return Checked(r, fail);
  }
};

}  // namespace curvella
