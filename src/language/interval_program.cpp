#include "language/interval_program.h"

#include <cmath>
#include <limits>

#include "language/arithmetic.h"
#include "language/interval_functions.h"

namespace curvella {

namespace {

using Reg = IntervalEvaluator::Reg;

constexpr double Inf = std::numeric_limits<double>::infinity();
// A result pieced at a pole or jump evaluates the rest once per piece; past
// this depth the pieces are joined into one.
constexpr int MaxSplits = 4;

// The rounding of one result: half an ulp, taken as a whole one (and the
// smallest step, for results near 0).
double Rounding(Interval v, double ulps = 1) {
  return ulps * (v.Mag() * 0x1p-52 + std::numeric_limits<double>::denorm_min());
}

Reg Constant(double k) { return {Interval::Point(k), {0, 0}, {0, 0}, 0}; }

Reg Sum(const Reg& a, const Reg& b, bool minus) {
  const Interval v = minus ? a.v - b.v : a.v + b.v;
  return {v, minus ? a.dx - b.dx : a.dx + b.dx, minus ? a.dy - b.dy : a.dy + b.dy, a.err + b.err + Rounding(v)};
}

Reg Product(const Reg& a, const Reg& b) {
  const Interval v = a.v * b.v;
  return {v, a.dx * b.v + a.v * b.dx, a.dy * b.v + a.v * b.dy,
          a.v.Mag() * b.err + b.v.Mag() * a.err + a.err * b.err + Rounding(v)};
}

Reg Squared(const Reg& a) {
  const Interval v = Square(a.v);
  const Interval twice = a.v * Interval::Point(2);
  return {v, twice * a.dx, twice * a.dy, 2 * a.v.Mag() * a.err + a.err * a.err + Rounding(v)};
}

// f(a) with f' over a's range: the chain rule, and the rounded argument's
// error carried through f's slope.
Reg Applied(const Reg& a, Interval v, Interval slope, double ulps) {
  return {v, slope * a.dx, slope * a.dy, slope.Mag() * a.err + Rounding(v, ulps)};
}

// One piece of a / b, b's piece excluding 0.
Reg QuotientPiece(const Reg& a, const Reg& b, Interval v, Interval divisor) {
  const double mig = divisor.Mig();
  const double err = (a.err * divisor.Mag() + a.v.Mag() * b.err) / (mig * mig) + Rounding(v);
  return {v, (a.dx - v * b.dx) / divisor, (a.dy - v * b.dy) / divisor, err};
}

Interval Reciprocal(Interval a) { return Interval::Point(1) / a; }

// The slope of each function over its argument's range, by piece value.
Interval SlopeOf(OpCode op, Interval arg, Interval value) {
  switch (op) {
    case OpCode::Sin: return IntervalCos(arg);
    case OpCode::Cos: return -IntervalSin(arg);
    case OpCode::Tan: return Interval::Point(1) + Square(value);
    case OpCode::Atan: return Reciprocal(Interval::Point(1) + Square(arg));
    case OpCode::Abs: return {arg.hi < 0 ? -1.0 : arg.lo > 0 ? 1.0 : -1.0, arg.lo > 0 ? 1.0 : arg.hi < 0 ? -1.0 : 1.0};
    case OpCode::Asin:
    case OpCode::Acos: {
      const IntervalResult root = IntervalRoot(Interval::Point(1) - Square(arg));
      const Interval s = root.mustFail ? Interval::Entire() : Reciprocal(root.pieces[0]);
      return op == OpCode::Asin ? s : -s;
    }
    case OpCode::Ln: return Reciprocal(arg);
    case OpCode::Log: return Reciprocal(arg * Interval::Point(arith::Ln10()));
    case OpCode::Root: return Interval::Point(0.5) / value;
    default: return Interval::Entire();
  }
}

IntervalResult FunctionOf(OpCode op, Interval a) {
  switch (op) {
    case OpCode::Sin: return IntervalResult::Of(IntervalSin(a));
    case OpCode::Cos: return IntervalResult::Of(IntervalCos(a));
    case OpCode::Tan: return IntervalTan(a);
    case OpCode::Abs: return IntervalResult::Of(IntervalAbs(a));
    case OpCode::Asin: return IntervalAsin(a);
    case OpCode::Acos: return IntervalAcos(a);
    case OpCode::Atan: return IntervalResult::Of(IntervalAtan(a));
    case OpCode::Log: return IntervalLog(a);
    case OpCode::Ln: return IntervalLn(a);
    default: return IntervalRoot(a);
  }
}

// Ulps of rounding of each function's result beyond its argument's error.
double FunctionUlps(OpCode op) {
  switch (op) {
    case OpCode::Abs: return 0;
    case OpCode::Root: return 1;
    case OpCode::Asin:
    case OpCode::Acos:
    case OpCode::Log: return 6;
    default: return 2;
  }
}

// d(a^b) = b a^(b-1) da + ln(a) a^b db, where a > 0 or b is constant.
Reg PowerPiece(const Reg& a, const Reg& b, Interval v) {
  const bool constantExponent = b.v.IsPoint();
  if (!constantExponent && !(a.v.lo > 0)) return {v, Interval::Entire(), Interval::Entire(), Inf};
  // A constant exponent less one is exact for whole ones; a fractional one
  // is rounded, which a few ulps more cover.
  IntervalResult lower =
      constantExponent ? IntervalPower(a.v, Interval::Point(b.v.lo - 1)) : IntervalPower(a.v, b.v - Interval::Point(1));
  if (constantExponent && lower.count == 1) lower.pieces[0] = Widened(lower.pieces[0], 4);
  Interval byBase = Interval::Entire();
  if (!lower.mustFail && lower.count == 1) byBase = b.v * lower.pieces[0];
  Interval byExponent{0, 0};
  if (!constantExponent) {
    const IntervalResult ln = IntervalLn(a.v);
    byExponent = ln.mustFail ? Interval::Entire() : ln.pieces[0] * v;
  }
  return {v, byBase * a.dx + byExponent * b.dx, byBase * a.dy + byExponent * b.dy,
          byBase.Mag() * a.err + byExponent.Mag() * b.err + Rounding(v, 2)};
}

}  // namespace

// What one way through the program has met so far.
struct IntervalEvaluator::Path {
  bool mayFail = false;
  bool jump = false;
  int last = 0;  // the register the instruction before wrote
};

BoxEnclosure IntervalEvaluator::Evaluate(const CompiledProgram& program, const EvalBox& box,
                                         std::optional<CentreSample> centre) {
  program_ = &program;
  box_ = box;
  centre_ = centre;
  regs_.assign(program.registerCount, Constant(0));
  if (saved_.size() < MaxSplits) saved_.resize(MaxSplits);
  regs_[0] = {box.x, {1, 1}, {0, 0}, 0};
  regs_[1] = {box.y, {0, 0}, {1, 1}, 0};
  regs_[2] = Constant(box.z);
  out_ = {{Inf, -Inf}, false, Definedness::Everywhere, true};
  anyDefined_ = anyFailure_ = false;
  Path path;
  Run(0, 0, path);
  out_.defined = !anyDefined_ ? Definedness::Nowhere : anyFailure_ ? Definedness::InPart : Definedness::Everywhere;
  return out_;
}

void IntervalEvaluator::Finish(const Reg& result, Path& path) {
  if (path.mayFail) anyFailure_ = true;
  anyDefined_ = true;
  out_.continuous = out_.continuous && !path.jump;
  out_.hull = Hull(out_.hull, result.v);
  Interval v = result.v;
  const bool smooth =
      !path.jump && !path.mayFail && result.dx.Finite() && result.dy.Finite() && std::isfinite(result.err);
  if (smooth && centre_) {
    // f(p) = f(c) + f'(q) (p - c), and each rounded value is within err of
    // the exact one, at c as at p.
    const CentreSample& c = *centre_;
    const Interval spread = result.dx * (box_.x - Interval::Point(c.x)) + result.dy * (box_.y - Interval::Point(c.y));
    const Interval mean = Widened(spread + Interval{c.value - 2 * result.err, c.value + 2 * result.err}, 1);
    const Interval tight = Intersect(v, mean);
    if (tight.lo <= tight.hi) v = tight;
  }
  if (v.Contains(0)) out_.mayVanish = true;
}

void IntervalEvaluator::Run(std::size_t from, int depth, Path& path) {
  const std::vector<Instruction>& code = program_->code;
  for (std::size_t i = from; i < code.size(); ++i) {
    const Instruction& in = code[i];
    std::vector<Reg>& r = regs_;
    const Reg k = Constant(in.k);
    const Reg& t = r[path.last];
    IntervalResult pieces;
    Reg single;
    bool pieced = false;
    // Pieces of a quotient, power or MOD with the register each makes.
    auto piecesOf = [&](const Reg& a, const Reg& b, OpCode op) {
      pieced = true;
      if (op == OpCode::DivRR) {
        pieces = IntervalQuotient(a.v, b.v);
      } else if (op == OpCode::PowRR) {
        pieces = IntervalPower(a.v, b.v);
      } else {
        pieces = IntervalRemainder(a.v, b.v);
      }
      return std::pair{a, b};
    };
    std::pair<Reg, Reg> operands;
    OpCode kind = in.op;
    switch (in.op) {
      case OpCode::Fail: anyFailure_ = true; return;
      case OpCode::MulRR: single = Product(r[in.a], r[in.b]); break;
      case OpCode::MulRK: single = Product(r[in.a], k); break;
      case OpCode::MulTR: single = Product(t, r[in.b]); break;
      case OpCode::MulTK: single = Product(t, k); break;
      case OpCode::SquareR: single = Squared(r[in.a]); break;
      case OpCode::DivRR: operands = piecesOf(r[in.a], r[in.b], kind = OpCode::DivRR); break;
      case OpCode::DivRK: operands = piecesOf(r[in.a], k, kind = OpCode::DivRR); break;
      case OpCode::DivKR: operands = piecesOf(k, r[in.a], kind = OpCode::DivRR); break;
      case OpCode::PowRR: operands = piecesOf(r[in.a], r[in.b], kind = OpCode::PowRR); break;
      case OpCode::PowRK: operands = piecesOf(r[in.a], k, kind = OpCode::PowRR); break;
      case OpCode::PowKR: operands = piecesOf(k, r[in.a], kind = OpCode::PowRR); break;
      case OpCode::ModRR: operands = piecesOf(r[in.a], r[in.b], kind = OpCode::ModRR); break;
      case OpCode::ModRK: operands = piecesOf(r[in.a], k, kind = OpCode::ModRR); break;
      case OpCode::ModKR: operands = piecesOf(k, r[in.a], kind = OpCode::ModRR); break;
      case OpCode::Sin:
      case OpCode::Cos:
      case OpCode::Tan:
      case OpCode::Abs:
      case OpCode::Asin:
      case OpCode::Acos:
      case OpCode::Atan:
      case OpCode::Log:
      case OpCode::Ln:
      case OpCode::Root:
        pieced = true;
        pieces = FunctionOf(in.op, r[in.a].v);
        operands = {r[in.a], r[in.a]};
        break;
      case OpCode::AddRR: single = Sum(r[in.a], r[in.b], false); break;
      case OpCode::AddRK: single = Sum(r[in.a], k, false); break;
      case OpCode::SubRR: single = Sum(r[in.a], r[in.b], true); break;
      case OpCode::SubRK: single = Sum(r[in.a], k, true); break;
      case OpCode::SubKR: single = Sum(k, r[in.a], true); break;
      case OpCode::AddTR: single = Sum(t, r[in.b], false); break;
      case OpCode::AddTK: single = Sum(t, k, false); break;
      case OpCode::SubTR: single = Sum(t, r[in.b], true); break;
      case OpCode::SubTK: single = Sum(t, k, true); break;
      case OpCode::AddMulRRK:
      case OpCode::SubMulRRK: single = Sum(r[in.a], Product(r[in.b], k), in.op == OpCode::SubMulRRK); break;
      case OpCode::AddMulRRR:
      case OpCode::SubMulRRR: single = Sum(r[in.a], Product(r[in.b], r[in.c]), in.op == OpCode::SubMulRRR); break;
      case OpCode::AddMulRKR:
      case OpCode::SubMulRKR:
        single = Sum(r[in.a], Product(Product(r[in.b], k), r[in.c]), in.op == OpCode::SubMulRKR);
        break;
      case OpCode::AddMulTRK:
      case OpCode::SubMulTRK: single = Sum(t, Product(r[in.b], k), in.op == OpCode::SubMulTRK); break;
      case OpCode::AddMulTRR:
      case OpCode::SubMulTRR: single = Sum(t, Product(r[in.b], r[in.c]), in.op == OpCode::SubMulTRR); break;
      case OpCode::AddMulTKR:
      case OpCode::SubMulTKR: single = Sum(t, Product(Product(r[in.b], k), r[in.c]), in.op == OpCode::SubMulTKR); break;
      // Every result with an infinite bound already counts as a possible
      // failure, which is all a check adds.
      case OpCode::Check:
      case OpCode::CheckT: continue;
      case OpCode::FailIfNonZero: {
        const Interval a = r[in.a].v;
        if (!a.Contains(0)) {
          anyFailure_ = true;
          return;
        }
        if (!(a.lo == 0 && a.hi == 0)) path.mayFail = true;
        continue;
      }
      case OpCode::CountNonZero: {
        int surely = 0, maybe = 0;
        for (int j = 0; j < in.b; ++j) {
          const Interval a = r[program_->countLists[in.a + j]].v;
          surely += !a.Contains(0);
          maybe += !(a.lo == 0 && a.hi == 0);
        }
        if (surely > in.k) {
          anyFailure_ = true;
          return;
        }
        if (maybe > in.k) path.mayFail = true;
        continue;
      }
      case OpCode::Ret: return Finish(r[in.a], path);
      case OpCode::RetK: return Finish(k, path);
      case OpCode::RetT: return Finish(t, path);
      case OpCode::RetDiffRR: return Finish(Sum(r[in.a], r[in.b], true), path);
      case OpCode::RetDiffRK: return Finish(Sum(r[in.a], k, true), path);
      case OpCode::RetDiffKR: return Finish(Sum(k, r[in.a], true), path);
    }
    // The register each piece makes, with its slope; index -1 is the hull
    // of all pieces.
    auto pieceReg = [&](Interval v, int index) -> Reg {
      const auto& [a, b] = operands;
      if (kind == OpCode::DivRR) {
        Interval parts[2];
        const int n = NonZeroParts(b.v, parts);
        return QuotientPiece(a, b, v, index >= 0 && index < n ? parts[index] : b.v);
      }
      if (kind == OpCode::PowRR) return PowerPiece(a, b, v);
      if (kind == OpCode::ModRR) return {v, {0, 0}, {0, 0}, 0};
      return Applied(a, v, SlopeOf(in.op, a.v, v), FunctionUlps(in.op));
    };
    if (!pieced) pieces = IntervalResult::Of(single.v);
    if (pieces.mustFail) {
      anyFailure_ = true;
      return;
    }
    if (pieces.mayFail) path.mayFail = true;
    if (pieces.jump) path.jump = true;
    bool hulled = false;
    if (pieces.count > 1 && depth >= MaxSplits) {
      for (int p = 1; p < pieces.count; ++p) pieces.pieces[0] = Hull(pieces.pieces[0], pieces.pieces[p]);
      pieces.count = 1;
      hulled = true;
    }
    auto store = [&](const Reg& value, Path& into) {
      if (!value.v.Finite()) into.mayFail = true;
      r[in.dst] = value;
      into.last = in.dst;
      return !(value.v.lo == Inf || value.v.hi == -Inf || std::isnan(value.v.lo) || std::isnan(value.v.hi));
    };
    if (pieces.count == 1) {
      if (!store(pieced ? pieceReg(pieces.pieces[0], hulled ? -1 : 0) : single, path)) {
        anyFailure_ = true;
        return;
      }
      continue;
    }
    std::vector<Reg>& before = saved_[depth];
    before = regs_;
    for (int p = 0; p < pieces.count; ++p) {
      regs_ = before;
      Path branch = path;
      if (store(pieceReg(pieces.pieces[p], p), branch))
        Run(i + 1, depth + 1, branch);
      else
        anyFailure_ = true;
    }
    return;
  }
}

}  // namespace curvella
