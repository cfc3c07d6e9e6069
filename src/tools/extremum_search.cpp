#include "tools/extremum_search.h"

#include <cmath>
#include <limits>

namespace curvella {

namespace {

constexpr double Epsilon = std::numeric_limits<double>::epsilon();
constexpr int MaxSteps = 400;

// Differences below this many roundings of the values are noise.
double Noise(double a, double b) { return 64 * Epsilon * std::fmax(std::fabs(a), std::fabs(b)); }

// The top of F (f, or -f for a minimum) inside [a, b], where F rises and
// then falls.
class TopSearch {
 public:
  TopSearch(const CurveFunction& f, bool maximum, double span) : f_(f), sign_(maximum ? 1 : -1), span_(span) {}

  double F(double x) const { return sign_ * f_(x); }

  // Narrows [a, b] by comparing two points placed evenly about its middle;
  // stops at neighbouring doubles (a corner) or where the top is too flat
  // for the values to tell the points apart.
  Extremum Find(double a, double b) const {
    for (int i = 0; i < MaxSteps; ++i) {
      const double m = a + (b - a) / 2, d = (b - a) / 4;
      const double p = m - d, q = m + d;
      if (!(a < p && p < m && m < q && q < b)) return {m, sign_ > 0, true};
      const double fp = F(p), fq = F(q), fm = F(m);
      if (std::isnan(fp) || std::isnan(fq) || std::isnan(fm)) break;
      if (fm - std::fmin(fp, fq) <= Noise(fm, std::fmin(fp, fq))) return {Smooth(a, b, m), sign_ > 0, false};
      if (fp < fq)
        a = p;
      else if (fp > fq)
        b = q;
      else
        a = p, b = q;
    }
    return {a + (b - a) / 2, sign_ > 0, false};
  }

 private:
  // A flat top: where F(x + h) - F(x - h) changes sign. The difference
  // holds no square term, so its zero lies much nearer the top than the
  // values can show.
  double Smooth(double a, double b, double m) const {
    const double h = 1e-6 * span_;
    const double w = std::fmax(b - a, h);
    double lo = a - w, hi = b + w;
    auto slope = [&](double x) { return F(x + h) - F(x - h); };
    if (!(slope(lo) > 0 && slope(hi) < 0)) return m;
    for (int i = 0; i < MaxSteps; ++i) {
      const double mid = lo + (hi - lo) / 2;
      if (!(mid > lo && mid < hi)) break;
      const double s = slope(mid);
      if (std::isnan(s)) break;
      (s > 0 ? lo : hi) = mid;
    }
    return lo + (hi - lo) / 2;
  }

  const CurveFunction& f_;
  double sign_;
  double span_;
};

}  // namespace

std::vector<Extremum> FindExtrema(const CurveFunction& f, double lo, double hi, int samples) {
  std::vector<double> x(samples + 1), y(samples + 1);
  for (int i = 0; i <= samples; ++i) {
    x[i] = i == samples ? hi : lo + (hi - lo) * i / samples;
    y[i] = f(x[i]);
  }
  std::vector<Extremum> found;
  for (int i = 1; i + 1 <= samples; ++i) {
    for (const bool maximum : {true, false}) {
      const double s = maximum ? 1 : -1;
      const double before = s * y[i - 1], at = s * y[i];
      // Two equal samples at the top: look past the second.
      const int right = y[i + 1] == y[i] && i + 2 <= samples ? i + 2 : i + 1;
      const double after = s * y[right];
      if (!(at - before > Noise(at, before) && at - after > Noise(at, after))) continue;
      const TopSearch search(f, maximum, hi - lo);
      const Extremum e = search.Find(x[i - 1], x[right]);
      const double top = search.F(e.x);
      // Past a pole the values climb without bound.
      const double drop = at - std::fmin(before, after);
      if (!std::isfinite(top) || top - at > 4 * drop + Noise(top, at)) continue;
      found.push_back(e);
    }
  }
  return found;
}

}  // namespace curvella
