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

// One instruction over the box: its register, or its pieces and how each
// makes a register.
struct IntervalEvaluator::Step {
  Reg single;
  bool pieced = false;
  IntervalResult pieces;
  Reg a, b;                    // the operands a piece is made from
  OpCode kind = OpCode::Fail;  // DivRR, PowRR or ModRR for every form of each; else the function

  // The register of one piece; index -1 is the hull of all pieces.
  Reg PieceReg(Interval v, int index) const {
    if (kind == OpCode::DivRR) {
      Interval parts[2];
      const int n = NonZeroParts(b.v, parts);
      return QuotientPiece(a, b, v, index >= 0 && index < n ? parts[index] : b.v);
    }
    if (kind == OpCode::PowRR) return PowerPiece(a, b, v);
    if (kind == OpCode::ModRR) return {v, {0, 0}, {0, 0}, 0};
    return Applied(a, v, SlopeOf(kind, a.v, v), FunctionUlps(kind));
  }
};

IntervalEvaluator::StepEnd IntervalEvaluator::Compute(const Instruction& in, Path& path, Step& step, Reg& result) {
  const std::vector<Reg>& r = regs_;
  const Reg k = Constant(in.k);
  const Reg& t = r[path.last];
  auto pieced = [&](const Reg& a, const Reg& b, OpCode kind) {
    step.pieced = true;
    step.a = a;
    step.b = b;
    step.kind = kind;
    step.pieces = kind == OpCode::DivRR   ? IntervalQuotient(a.v, b.v)
                  : kind == OpCode::PowRR ? IntervalPower(a.v, b.v)
                                          : IntervalRemainder(a.v, b.v);
    return StepEnd::Value;
  };
  auto single = [&](const Reg& value) {
    step.single = value;
    return StepEnd::Value;
  };
  auto ret = [&](const Reg& value) {
    result = value;
    return StepEnd::Returns;
  };
  switch (in.op) {
    case OpCode::Fail: return StepEnd::Fails;
    case OpCode::MulRR: return single(Product(r[in.a], r[in.b]));
    case OpCode::MulRK: return single(Product(r[in.a], k));
    case OpCode::MulTR: return single(Product(t, r[in.b]));
    case OpCode::MulTK: return single(Product(t, k));
    case OpCode::SquareR: return single(Squared(r[in.a]));
    case OpCode::DivRR: return pieced(r[in.a], r[in.b], OpCode::DivRR);
    case OpCode::DivRK: return pieced(r[in.a], k, OpCode::DivRR);
    case OpCode::DivKR: return pieced(k, r[in.a], OpCode::DivRR);
    case OpCode::PowRR: return pieced(r[in.a], r[in.b], OpCode::PowRR);
    case OpCode::PowRK: return pieced(r[in.a], k, OpCode::PowRR);
    case OpCode::PowKR: return pieced(k, r[in.a], OpCode::PowRR);
    case OpCode::ModRR: return pieced(r[in.a], r[in.b], OpCode::ModRR);
    case OpCode::ModRK: return pieced(r[in.a], k, OpCode::ModRR);
    case OpCode::ModKR: return pieced(k, r[in.a], OpCode::ModRR);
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
      step.pieced = true;
      step.a = step.b = r[in.a];
      step.kind = in.op;
      step.pieces = FunctionOf(in.op, r[in.a].v);
      return StepEnd::Value;
    case OpCode::AddRR: return single(Sum(r[in.a], r[in.b], false));
    case OpCode::AddRK: return single(Sum(r[in.a], k, false));
    case OpCode::SubRR: return single(Sum(r[in.a], r[in.b], true));
    case OpCode::SubRK: return single(Sum(r[in.a], k, true));
    case OpCode::SubKR: return single(Sum(k, r[in.a], true));
    case OpCode::AddTR: return single(Sum(t, r[in.b], false));
    case OpCode::AddTK: return single(Sum(t, k, false));
    case OpCode::SubTR: return single(Sum(t, r[in.b], true));
    case OpCode::SubTK: return single(Sum(t, k, true));
    case OpCode::AddMulRRK:
    case OpCode::SubMulRRK: return single(Sum(r[in.a], Product(r[in.b], k), in.op == OpCode::SubMulRRK));
    case OpCode::AddMulRRR:
    case OpCode::SubMulRRR: return single(Sum(r[in.a], Product(r[in.b], r[in.c]), in.op == OpCode::SubMulRRR));
    case OpCode::AddMulRKR:
    case OpCode::SubMulRKR:
      return single(Sum(r[in.a], Product(Product(r[in.b], k), r[in.c]), in.op == OpCode::SubMulRKR));
    case OpCode::AddMulTRK:
    case OpCode::SubMulTRK: return single(Sum(t, Product(r[in.b], k), in.op == OpCode::SubMulTRK));
    case OpCode::AddMulTRR:
    case OpCode::SubMulTRR: return single(Sum(t, Product(r[in.b], r[in.c]), in.op == OpCode::SubMulTRR));
    case OpCode::AddMulTKR:
    case OpCode::SubMulTKR: return single(Sum(t, Product(Product(r[in.b], k), r[in.c]), in.op == OpCode::SubMulTKR));
    // Every result with an infinite bound already counts as a possible
    // failure, which is all a check adds.
    case OpCode::Check:
    case OpCode::CheckT: return StepEnd::Skips;
    case OpCode::FailIfNonZero: {
      const Interval a = r[in.a].v;
      if (!a.Contains(0)) return StepEnd::Fails;
      if (!(a.lo == 0 && a.hi == 0)) path.mayFail = true;
      return StepEnd::Skips;
    }
    case OpCode::CountNonZero: {
      int surely = 0, maybe = 0;
      for (int j = 0; j < in.b; ++j) {
        const Interval a = r[program_->countLists[in.a + j]].v;
        surely += !a.Contains(0);
        maybe += !(a.lo == 0 && a.hi == 0);
      }
      if (surely > in.k) return StepEnd::Fails;
      if (maybe > in.k) path.mayFail = true;
      return StepEnd::Skips;
    }
    case OpCode::Ret: return ret(r[in.a]);
    case OpCode::RetK: return ret(k);
    case OpCode::RetT: return ret(t);
    case OpCode::RetDiffRR: return ret(Sum(r[in.a], r[in.b], true));
    case OpCode::RetDiffRK: return ret(Sum(r[in.a], k, true));
    case OpCode::RetDiffKR: return ret(Sum(k, r[in.a], true));
  }
  return StepEnd::Fails;
}

// Writes the register; false when every value in it is non-finite, which
// fails the evaluator at every point.
bool IntervalEvaluator::Store(int dst, const Reg& value, Path& path) {
  if (!value.v.Finite()) path.mayFail = true;
  regs_[dst] = value;
  path.last = dst;
  return !(value.v.lo == Inf || value.v.hi == -Inf || std::isnan(value.v.lo) || std::isnan(value.v.hi));
}

void IntervalEvaluator::Run(std::size_t from, int depth, Path& path) {
  const std::vector<Instruction>& code = program_->code;
  for (std::size_t i = from; i < code.size(); ++i) {
    Step step;
    Reg result;
    switch (Compute(code[i], path, step, result)) {
      case StepEnd::Skips: continue;
      case StepEnd::Fails: anyFailure_ = true; return;
      case StepEnd::Returns: return Finish(result, path);
      case StepEnd::Value: break;
    }
    IntervalResult& pieces = step.pieces;
    if (!step.pieced) pieces = IntervalResult::Of(step.single.v);
    if (pieces.mustFail) {
      anyFailure_ = true;
      return;
    }
    path.mayFail = path.mayFail || pieces.mayFail;
    path.jump = path.jump || pieces.jump;
    bool hulled = false;
    if (pieces.count > 1 && depth >= MaxSplits) {
      for (int p = 1; p < pieces.count; ++p) pieces.pieces[0] = Hull(pieces.pieces[0], pieces.pieces[p]);
      pieces.count = 1;
      hulled = true;
    }
    const int dst = code[i].dst;
    if (pieces.count == 1) {
      if (!Store(dst, step.pieced ? step.PieceReg(pieces.pieces[0], hulled ? -1 : 0) : step.single, path)) {
        anyFailure_ = true;
        return;
      }
      continue;
    }
    // Each piece runs the rest of the program on registers of its own.
    std::vector<Reg>& before = saved_[depth];
    before = regs_;
    for (int p = 0; p < pieces.count; ++p) {
      regs_ = before;
      Path branch = path;
      if (Store(dst, step.PieceReg(pieces.pieces[p], p), branch))
        Run(i + 1, depth + 1, branch);
      else
        anyFailure_ = true;
    }
    return;
  }
}

}  // namespace curvella
