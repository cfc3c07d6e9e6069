#pragma once
// Closed intervals of doubles with outward rounding: each bound computed in
// round-to-nearest and then moved one double outward, so the interval holds
// both the exact result and the rounded one the point evaluator returns.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace curvella {

struct Interval {
  double lo = 0;
  double hi = 0;

  static Interval Point(double v) { return {v, v}; }
  static Interval Entire() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    return {-inf, inf};
  }
  bool Contains(double v) const { return lo <= v && v <= hi; }
  bool Finite() const { return std::isfinite(lo) && std::isfinite(hi); }
  bool IsPoint() const { return lo == hi; }
  // The largest and smallest magnitude in the interval.
  double Mag() const { return std::max(std::fabs(lo), std::fabs(hi)); }
  double Mig() const { return Contains(0) ? 0 : std::min(std::fabs(lo), std::fabs(hi)); }
};

// The next double above v (v itself for +inf and NaN).
inline double NextUp(double v) {
  if (!(v < std::numeric_limits<double>::infinity())) return v;
  if (v == 0) return std::numeric_limits<double>::denorm_min();
  const auto bits = std::bit_cast<std::uint64_t>(v);
  return std::bit_cast<double>(v > 0 ? bits + 1 : bits - 1);
}
inline double NextDown(double v) { return -NextUp(-v); }

// Moved outward by the given number of doubles each way.
inline Interval Widened(Interval a, int ulps) {
  for (int i = 0; i < ulps; ++i) a = {NextDown(a.lo), NextUp(a.hi)};
  return a;
}

// The hull of two rounded bounds, one double outward; NaN bounds (inf - inf,
// 0 * inf) make the interval entire.
inline Interval Outward(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return Interval::Entire();
  return {NextDown(std::min(a, b)), NextUp(std::max(a, b))};
}

inline Interval operator+(Interval a, Interval b) { return Outward(a.lo + b.lo, a.hi + b.hi); }
inline Interval operator-(Interval a, Interval b) { return Outward(a.lo - b.hi, a.hi - b.lo); }
inline Interval operator-(Interval a) { return {-a.hi, -a.lo}; }

// 0 * inf counts as 0 here: an infinite bound stands for large finite
// values, whose product with 0 is 0.
inline double BoundProduct(double a, double b) { return a == 0 || b == 0 ? 0 : a * b; }

inline Interval operator*(Interval a, Interval b) {
  const double p[] = {BoundProduct(a.lo, b.lo), BoundProduct(a.lo, b.hi), BoundProduct(a.hi, b.lo),
                      BoundProduct(a.hi, b.hi)};
  return Outward(*std::min_element(p, p + 4), *std::max_element(p, p + 4));
}

// Divisors that hold 0 are split by the caller; here b excludes 0 or the
// result is entire.
inline Interval operator/(Interval a, Interval b) {
  if (b.Contains(0)) return Interval::Entire();
  const double q[] = {a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi};
  return Outward(*std::min_element(q, q + 4), *std::max_element(q, q + 4));
}

inline Interval Square(Interval a) {
  const double lo = a.Mig(), hi = a.Mag();
  return Outward(lo * lo, hi * hi);
}

inline Interval Hull(Interval a, Interval b) { return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)}; }

// The common part; empty (lo > hi) when there is none.
inline Interval Intersect(Interval a, Interval b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

}  // namespace curvella
