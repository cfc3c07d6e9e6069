#include "language/interval_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "language/arithmetic.h"

namespace curvella {

namespace {

constexpr double Tiny = std::numeric_limits<double>::denorm_min();
// Library functions are within one ulp of the exact result; two ulps each
// way then hold both the exact range and every value the library returns.
constexpr int LibraryUlps = 2;

Interval Library(double a, double b) { return Widened({std::min(a, b), std::max(a, b)}, LibraryUlps); }

// Whether offset + k * period lies in [lo, hi] for some whole k, erring
// towards yes where rounding of the quotient could hide it.
bool HoldsPeriodPoint(double lo, double hi, double offset, double period) {
  const double a = (lo - offset) / period, b = (hi - offset) / period;
  const double slack = 1e-12 + 1e-15 * std::max(std::fabs(a), std::fabs(b));
  return std::ceil(a - slack) <= std::floor(b + slack);
}

constexpr double Pi = 3.141592653589793;

// sin shifted: the range of sin(a + shift) for shift 0 (sine) or pi/2 (cosine).
Interval Wave(Interval a, double maxAt, double minAt, double (*f)(double)) {
  if (!a.Finite() || a.hi - a.lo >= 2 * Pi) return {-1, 1};
  Interval r = Library(f(a.lo), f(a.hi));
  if (HoldsPeriodPoint(a.lo, a.hi, maxAt, 2 * Pi)) r.hi = 1;
  if (HoldsPeriodPoint(a.lo, a.hi, minAt, 2 * Pi)) r.lo = -1;
  return {std::max(r.lo, -1.0), std::min(r.hi, 1.0)};
}

double Sine(double v) { return std::sin(v); }
double Cosine(double v) { return std::cos(v); }

// The part of a above a bound: (bound, ...) when open, [bound, ...] when not.
struct Clipped {
  Interval part;
  bool empty;
  bool cut;
};
Clipped Above(Interval a, double bound, bool open) {
  const double least = open ? NextUp(bound) : bound;
  if (a.hi < least) return {a, true, true};
  return {{std::max(a.lo, least), a.hi}, false, a.lo < least};
}

IntervalResult WithFailures(Interval v, bool mayFail) {
  IntervalResult r = IntervalResult::Of(v);
  r.mayFail = mayFail;
  return r;
}

IntervalResult FromParts(const Interval* parts, int n, bool mayFail, bool jump) {
  if (n == 0) return IntervalResult::Failed();
  IntervalResult r;
  r.count = n;
  std::copy(parts, parts + n, r.pieces.begin());
  r.mayFail = mayFail;
  r.jump = jump;
  return r;
}

bool IsWhole(double v) { return v == std::trunc(v); }

// a^k for a whole k, over a that does not hold 0 when k < 0.
Interval WholePower(Interval a, double k) {
  if (k == 2) return Square(a);
  const bool even = std::fmod(k, 2) == 0;
  if (even && a.Contains(0)) return Library(std::pow(a.Mig(), k), std::pow(a.Mag(), k));
  return Library(std::pow(a.lo, k), std::pow(a.hi, k));
}

IntervalResult ConstantPower(Interval a, double k) {
  if (k == 1) return IntervalResult::Of(a);
  if (k == 0) return IntervalResult::Of(Interval::Point(1));
  if (IsWhole(k)) {
    if (k > 0) return IntervalResult::Of(WholePower(a, k));
    Interval parts[2];
    const int n = NonZeroParts(a, parts);
    for (int i = 0; i < n; ++i) parts[i] = WholePower(parts[i], k);
    return FromParts(parts, n, a.Contains(0), a.Contains(0));
  }
  // A fractional power fails below 0, and at 0 when negative.
  const Clipped c = Above(a, 0, k < 0);
  if (c.empty) return IntervalResult::Failed();
  const Interval v = k == 0.5 ? Outward(std::sqrt(c.part.lo), std::sqrt(c.part.hi))
                              : Library(std::pow(c.part.lo, k), std::pow(c.part.hi, k));
  IntervalResult r = WithFailures(v, c.cut);
  r.jump = k < 0 && c.cut;
  return r;
}

// pow over a box of a >= 0 and b: b * ln a is bilinear, so the extremes lie
// at the corners (pow(0, b) gives the limits 0, 1 and inf).
Interval CornerPowers(Interval a, Interval b) {
  const double p[] = {std::pow(a.lo, b.lo), std::pow(a.lo, b.hi), std::pow(a.hi, b.lo), std::pow(a.hi, b.hi)};
  return Library(*std::min_element(p, p + 4), *std::max_element(p, p + 4));
}

IntervalResult VariablePower(Interval a, Interval b) {
  const bool zeroBaseFails = a.Contains(0) && b.lo < 0;
  if (a.lo >= 0) {
    IntervalResult r = WithFailures(CornerPowers(a, b), zeroBaseFails);
    r.jump = zeroBaseFails;
    return r;
  }
  // Below 0 only whole exponents are defined, with either sign.
  const bool anyWhole = std::ceil(b.lo) <= std::floor(b.hi);
  if (a.hi < 0 && !anyWhole) return IntervalResult::Failed();
  const double m = CornerPowers({a.Mig(), a.Mag()}, b).hi;
  IntervalResult r = WithFailures({-m, m}, true);
  r.jump = true;
  return r;
}

double RoundedRemainder(double ra, double rb) {
  return static_cast<double>(static_cast<std::int64_t>(ra) % static_cast<std::int64_t>(rb));
}

constexpr double Int32Max = 2147483647.0;
bool FitsRemainder(double r) { return std::fabs(r) <= Int32Max; }

}  // namespace

int NonZeroParts(Interval b, Interval out[2]) {
  int n = 0;
  if (b.lo < 0) out[n++] = {b.lo, std::min(b.hi, -Tiny)};
  if (b.hi > 0) out[n++] = {std::max(b.lo, Tiny), b.hi};
  return n;
}

Interval IntervalSin(Interval a) { return Wave(a, Pi / 2, -Pi / 2, Sine); }
Interval IntervalCos(Interval a) { return Wave(a, 0, Pi, Cosine); }

Interval IntervalAtan(Interval a) {
  const double limit = NextUp(arith::HalfPi());
  const Interval r = Library(std::atan(a.lo), std::atan(a.hi));
  return {std::max(r.lo, -limit), std::min(r.hi, limit)};
}

Interval IntervalAbs(Interval a) { return {a.Mig(), a.Mag()}; }

IntervalResult IntervalTan(Interval a) {
  if (!a.Finite() || a.hi - a.lo >= Pi) {
    IntervalResult r = IntervalResult::Of(Interval::Entire());
    r.jump = true;
    return r;
  }
  if (!HoldsPeriodPoint(a.lo, a.hi, Pi / 2, Pi)) return IntervalResult::Of(Library(std::tan(a.lo), std::tan(a.hi)));
  // One pole: rising before it, from below after it. No double lies close
  // enough to a pole for tan to pass 1e17.
  constexpr double Steepest = 1e17;
  const Interval parts[2] = {Library(std::tan(a.lo), Steepest), Library(-Steepest, std::tan(a.hi))};
  return FromParts(parts, 2, false, true);
}

// asin and acos are computed as atan(v / sqrt(1 - v * v)): each rounded step
// keeps the order of v, so the bounds come from the ends.
IntervalResult IntervalAsin(Interval a) {
  const Interval inside = Intersect(a, {NextUp(-1.0), NextDown(1.0)});
  if (inside.lo > inside.hi) return IntervalResult::Failed();
  bool fail = false;
  const double lo = arith::ApplyFunction(TokenCode::Asin, inside.lo, fail);
  const double hi = arith::ApplyFunction(TokenCode::Asin, inside.hi, fail);
  return WithFailures(Library(lo, hi), !(a.lo > -1 && a.hi < 1));
}

IntervalResult IntervalAcos(Interval a) {
  const Interval inside = Intersect(a, {NextUp(-1.0), NextDown(1.0)});
  if (inside.lo > inside.hi) return IntervalResult::Failed();
  auto turn = [](double v) { return std::atan(-v / std::sqrt(1 - v * v)); };
  const Interval t = Library(turn(inside.lo), turn(inside.hi));
  return WithFailures(Outward(t.lo + arith::HalfPi(), t.hi + arith::HalfPi()), !(a.lo > -1 && a.hi < 1));
}

IntervalResult IntervalLn(Interval a) {
  const Clipped c = Above(a, 0, true);
  if (c.empty) return IntervalResult::Failed();
  return WithFailures(Library(std::log(c.part.lo), std::log(c.part.hi)), c.cut);
}

IntervalResult IntervalLog(Interval a) {
  IntervalResult r = IntervalLn(a);
  if (r.mustFail) return r;
  const double ln10 = arith::Ln10();
  r.pieces[0] = Outward(r.pieces[0].lo / ln10, r.pieces[0].hi / ln10);
  return r;
}

IntervalResult IntervalRoot(Interval a) {
  const Clipped c = Above(a, 0, false);
  if (c.empty) return IntervalResult::Failed();
  return WithFailures(Outward(std::sqrt(c.part.lo), std::sqrt(c.part.hi)), c.cut);
}

IntervalResult IntervalQuotient(Interval a, Interval b) {
  Interval parts[2];
  const int n = NonZeroParts(b, parts);
  for (int i = 0; i < n; ++i) parts[i] = a / parts[i];
  const bool pole = b.Contains(0) && !(a.lo == 0 && a.hi == 0);
  return FromParts(parts, n, b.Contains(0), pole);
}

IntervalResult IntervalPower(Interval a, Interval b) {
  if (b.IsPoint()) return ConstantPower(a, b.lo);
  return VariablePower(a, b);
}

// Both operands are rounded half to even first: the result is constant
// between half-integers and jumps at them.
IntervalResult IntervalRemainder(Interval a, Interval b) {
  const Interval ra{std::nearbyint(a.lo), std::nearbyint(a.hi)};
  const Interval rb{std::nearbyint(b.lo), std::nearbyint(b.hi)};
  const bool raFits = FitsRemainder(ra.lo) && FitsRemainder(ra.hi);
  const bool rbFits = FitsRemainder(rb.lo) && FitsRemainder(rb.hi);
  const bool divisorZeroOnly = rb.lo == 0 && rb.hi == 0;
  if (divisorZeroOnly || ra.lo > Int32Max || ra.hi < -Int32Max || rb.lo > Int32Max || rb.hi < -Int32Max)
    return IntervalResult::Failed();
  const bool mayFail = !raFits || !rbFits || rb.Contains(0);
  if (raFits && rbFits && (ra.hi - ra.lo + 1) * (rb.hi - rb.lo + 1) <= 4) {
    Interval values[4];
    int n = 0;
    for (double x = ra.lo; x <= ra.hi; ++x)
      for (double y = rb.lo; y <= rb.hi; ++y) {
        if (y == 0) continue;
        const double v = RoundedRemainder(x, y);
        if (std::none_of(values, values + n, [v](Interval p) { return p.lo == v; })) values[n++] = Interval::Point(v);
      }
    return FromParts(values, n, mayFail, !(ra.IsPoint() && rb.IsPoint()));
  }
  // |r| < |divisor| and |r| <= |dividend|, with the dividend's sign.
  const double m = std::min({ra.Mag(), std::max(rb.Mag() - 1, 0.0), Int32Max});
  const Interval v{ra.lo >= 0 ? 0 : -m, ra.hi <= 0 ? 0 : m};
  IntervalResult r = WithFailures(v, mayFail);
  r.jump = true;
  return r;
}

}  // namespace curvella
