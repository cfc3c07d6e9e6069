#pragma once
// The walk over a slot's flat token sequence. It is written once over a
// domain: the numeric domain evaluates (the reference evaluator), the
// emitting domain records the same steps as a straight-line program. The
// walk's path depends only on the tokens, never on values, which is what
// makes the compiled form exact.
#include "language/eq_slot.h"

namespace curvella {

template <class Domain>
typename Domain::Value WalkTokens(int& pos, const EqSlot& s, int level, Domain& d) {
  using Value = typename Domain::Value;
  bool hasPending = false;
  Value pending{};
  typename Domain::Terms terms = d.BeginTerms(level);
  bool minus = false;
  // An operand of an operator or function is one factor, unless bracketed.
  bool single = false;
  if (pos != 1 && s.Tok[pos - 1] != TokenCode::Open && s.Tok[pos - 1] != TokenCode::Equals) {
    single = true;
    if (s.Tok[pos] == TokenCode::Open) {
      ++pos;
      single = false;
    }
  }
  const auto combine = [&](Value v) {
    pending = hasPending ? d.Multiply(pending, v) : v;
    hasPending = true;
  };
  const auto storeTerm = [&] {
    if (hasPending) d.StoreTerm(terms, pending, minus);
    hasPending = false;
  };
  const auto pendingOrZero = [&] { return hasPending ? pending : d.Zero(); };

  while (pos < s.TokCount && d.Clear()) {
    const TokenCode t = s.Tok[pos];
    switch (t) {
      case TokenCode::Number: combine(d.Literal(s.Num[pos])); break;
      case TokenCode::X:
      case TokenCode::Y:
      case TokenCode::Z: combine(d.Variable(t)); break;
      case TokenCode::Plus:
      case TokenCode::Minus:
        storeTerm();
        minus = t == TokenCode::Minus;
        break;
      case TokenCode::Times:
      case TokenCode::Divide:
      case TokenCode::Power:
      case TokenCode::Mod: {
        ++pos;
        const Value v = WalkTokens(pos, s, level + 1, d);
        pending = d.Binary(t, pendingOrZero(), v);
        hasPending = true;
        break;
      }
      case TokenCode::Open: {
        ++pos;
        combine(WalkTokens(pos, s, level + 1, d));
        break;
      }
      case TokenCode::Close: storeTerm(); return d.SumTerms(terms);
      case TokenCode::Equals: goto end_of_side;
      default: {
        ++pos;
        const Value v = WalkTokens(pos, s, level + 1, d);
        combine(d.Function(t, v));
        break;
      }
    }
    if (single) return pendingOrZero();
    ++pos;
  }
end_of_side:
  if (single) return pendingOrZero();
  storeTerm();
  return d.SumTerms(terms);
}

}  // namespace curvella
