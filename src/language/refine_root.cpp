#include "language/refine_root.h"

#include <cmath>
#include <limits>

#include "language/evaluator.h"

namespace curvella {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Enough halvings to walk from the largest double down to the smallest.
constexpr int MaxHalvings = 2100;
constexpr int MaxGoldenSteps = 200;

// Right side minus left side along the chosen variable; NaN where a side fails.
struct SlotGap {
  EvalContext& ctx;
  const EqSlot& slot;
  double& var;

  double operator()(double t) {
    var = t;
    ctx.EqError = 0;
    const double gap = EvalGap(slot, ctx);
    const bool failed = ctx.EqError != 0;
    ctx.EqError = 0;
    return failed ? NaN : gap;
  }
};

bool Opposite(double u, double v) { return (u < 0 && v > 0) || (u > 0 && v < 0); }

double Size(double g) { return std::isnan(g) ? Infinity : std::fabs(g); }

// Splits at zero first when the bracket spans it, so a root at 0 is met
// exactly instead of approached through ever smaller numbers.
double Split(double a, double b) { return a < 0 && b > 0 ? 0.0 : a + (b - a) / 2; }

// The sign change between a and b narrowed to neighbouring doubles.
template <typename Gap>
double Bisect(Gap& gap, double a, double ga, double b, double gb) {
  for (int i = 0; i < MaxHalvings; ++i) {
    const double m = Split(a, b);
    if (!(m > a && m < b)) break;
    const double gm = gap(m);
    if (gm == 0) return m;
    if (std::isnan(gm)) break;
    if (Opposite(ga, gm))
      b = m, gb = gm;
    else
      a = m, ga = gm;
  }
  return Size(ga) <= Size(gb) ? a : b;
}

// The closest approach in [a, b] by golden-section search, with `best`
// the point seen so far where the sides lie closest.
template <typename Gap>
double Closest(Gap& gap, double a, double b, double best, double bestSize) {
  const double r = (std::sqrt(5.0) - 1) / 2;
  auto look = [&](double t) {
    const double s = Size(gap(t));
    if (s < bestSize) best = t, bestSize = s;
    return s;
  };
  if (a < 0 && b > 0) look(0);
  double c = b - r * (b - a), d = a + r * (b - a);
  double sc = look(c), sd = look(d);
  for (int i = 0; i < MaxGoldenSteps && bestSize > 0 && c < d; ++i) {
    if (sc <= sd) {
      b = d, d = c, sd = sc;
      c = b - r * (b - a);
      sc = look(c);
    } else {
      a = c, c = d, sc = sd;
      d = a + r * (b - a);
      sd = look(d);
    }
  }
  return best;
}

// A touch fixes only about half the digits of its position: a gap of e
// hides a shift of sqrt(e).
double RoundTouch(double t, const RootBracket& b) {
  const double scale = std::fmax(std::fabs(b.lo), std::fabs(b.hi));
  if (scale == 0) return t;
  const double grid = std::pow(10.0, std::ceil(std::log10(std::sqrt(std::numeric_limits<double>::epsilon()) * scale)));
  return std::round(t / grid) * grid;
}

template <typename Gap>
Meeting Refine(Gap& gap, const RootBracket& bracket) {
  const double s = bracket.at;
  const double gs = gap(s), glo = gap(bracket.lo), ghi = gap(bracket.hi);
  if (Opposite(glo, gs) || Opposite(gs, ghi)) {
    const double root = Opposite(glo, gs) ? Bisect(gap, bracket.lo, glo, s, gs) : Bisect(gap, s, gs, bracket.hi, ghi);
    // A sign change across a pole narrows onto the pole: keep the sample then.
    const double size = Size(gap(root));
    if (size > Size(gs)) return {s, MeetingKind::Sample, Size(gs)};
    return {root, MeetingKind::Crossing, size};
  }
  if (gs == 0 && Opposite(glo, ghi)) return {s, MeetingKind::Crossing, 0};
  // Even an exact zero of a touch may be rounding noise.
  const double closest = Closest(gap, bracket.lo, bracket.hi, s, Size(gs));
  return {RoundTouch(closest, bracket), MeetingKind::Touch, Size(gap(closest))};
}

}  // namespace

double RefineRoot(const EqSlot& slot, EvalContext& ctx, int variable, const RootBracket& bracket) {
  double& var = variable == 1 ? ctx.VarX : variable == 2 ? ctx.VarY : ctx.VarZ;
  SlotGap gap{ctx, slot, var};
  const double root = Refine(gap, bracket).at;
  var = root;
  return root;
}

Meeting RefineMeeting(const GapFunction& gap, const RootBracket& bracket) { return Refine(gap, bracket); }

}  // namespace curvella
