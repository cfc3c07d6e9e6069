/*
 * Searches the visible view for the special points of the ticked 2D curves, spreading the work
 * over threads. A first pass takes each curve alone for its axis crossings and its extrema or
 * tangent points, and samples a grid of gap values for implicit curves. A second pass takes pairs
 * of curves for intersections and reuses those grids, so it must start after the first has
 * finished. Curves of the form y = f(x) reduce to searches along x, while implicit ones need
 * searches in two variables. The results are then joined and sorted.
 */
#include "tools/points_of_interest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <tuple>

#include "base/ordered_work.h"
#include "language/evaluator.h"
#include "plot/draw_context.h"
#include "tools/common_zeros.h"
#include "tools/extremum_search.h"
#include "tools/line_meetings.h"
#include "view/axis_settings.h"
#include "view/view_center.h"

namespace curvella {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Epsilon = std::numeric_limits<double>::epsilon();
// Samples of a curve's extremum search, some five to a pixel.
constexpr int ExtremumSamples = 4096;
// Cells of the grid that seeds the searches in two variables, across.
constexpr int GridColumns = 256;
// A tangent is horizontal (vertical) where the partial along x (y) is this
// small beside the other one.
constexpr double TangentPart = 1e-6;

// The sides of one box at any point, on one worker's evaluation state.
struct Sides {
  // Each call overwrites the variables in ctx, so one context must not serve two threads at once.
  const EqSlot& slot;
  EvalContext& ctx;

  // The error flag is cleared before and after the evaluation, so an old error cannot spoil this
  // value and a new one cannot leak into the next. Failure comes back as NaN.
  double Gap(double x, double y) const {
    ctx.VarX = x, ctx.VarY = y, ctx.EqError = 0;
    const double g = EvalGap(slot, ctx);
    const bool failed = ctx.EqError != 0;
    ctx.EqError = 0;
    return failed ? NaN : g;
  }
  // f(x) of a y = f(x) box.
  double Value(double x) const {
    ctx.VarX = x, ctx.EqError = 0;
    const double v = EvalRightSide(slot, ctx);
    const bool failed = ctx.EqError != 0;
    ctx.EqError = 0;
    return failed ? NaN : v;
  }
  // How near zero the gap can come at (x, y) for the rounding of both
  // sides and of the point itself.
  double Precision(double x, double y, double hx, double hy) const {
    ctx.VarX = x, ctx.VarY = y, ctx.EqError = 0;
    const double sides = std::fabs(EvalLeftSide(slot, ctx)) + std::fabs(EvalRightSide(slot, ctx));
    ctx.EqError = 0;
    const double gx = (Gap(x + hx, y) - Gap(x - hx, y)) / (2 * hx);
    const double gy = (Gap(x, y + hy) - Gap(x, y - hy)) / (2 * hy);
    // For x^2 + y^2 = 1 at (0.6, 0.8) the sides add 2, x * gx adds 0.72 and y * gy adds 1.28, so
    // the tolerance is 256 Epsilon, about 5.7e-14. A NaN from a failed gap makes the tolerance
    // NaN, and comparisons against it then reject the point.
    return 64 * Epsilon * (sides + std::fabs(x * gx) + std::fabs(y * gy));
  }
};

struct Curve {
  int box;
  bool explicitForm;
  const EqSlot* slot;
};

struct Frame {
  VisibleRange r;
  double zoom;
  int rows;
  bool Inside(double x, double y) const { return x >= r.xMin && x <= r.xMax && y >= r.yMin && y <= r.yMax; }
  RootSearchScale AlongX() const { return {r.xMax - r.xMin, zoom}; }
  RootSearchScale AlongY() const { return {r.yMax - r.yMin, zoom}; }
  // Difference steps follow the view's size: a range 20 wide gives 2e-6.
  double Hx() const { return 1e-7 * (r.xMax - r.xMin); }
  double Hy() const { return 1e-7 * (r.yMax - r.yMin); }
};

using Found = std::vector<PointOfInterest>;

void AddRoots(const Curve& c, const Sides& s, const Frame& f, Found& out) {
  // Since xMin is in range by itself, this asks only whether the line y = 0 is in view.
  if (!f.Inside(f.r.xMin, 0)) return;
  // Fixing y at 0 in the gap serves explicit and implicit curves alike.
  auto gap = [&](double x) { return s.Gap(x, 0); };
  for (const LineMeeting& m : FindLineMeetings(gap, f.r.xMin, f.r.xMax, f.AlongX()))
    out.push_back({PointKind::Root, c.box, -1, m.at, 0, m.exact});
}

void AddYIntercepts(const Curve& c, const Sides& s, const Frame& f, Found& out) {
  if (!f.Inside(0, f.r.yMin)) return;
  if (c.explicitForm) {
    const double y = s.Value(0);
    // Inside is false for NaN, so a function that fails at 0 yields no intercept.
    if (f.Inside(0, y)) out.push_back({PointKind::YIntercept, c.box, -1, 0, y, true});
    return;
  }
  // An implicit curve can meet the y axis several times, so the whole visible height is searched
  // instead of taking one value.
  auto gap = [&](double y) { return s.Gap(0, y); };
  for (const LineMeeting& m : FindLineMeetings(gap, f.r.yMin, f.r.yMax, f.AlongY()))
    out.push_back({PointKind::YIntercept, c.box, -1, 0, m.at, m.exact});
}

void AddExtrema(const Curve& c, const Sides& s, const Frame& f, Found& out) {
  auto value = [&](double x) { return s.Value(x); };
  for (const Extremum& e : FindExtrema(value, f.r.xMin, f.r.xMax, ExtremumSamples)) {
    const double y = s.Value(e.x);
    if (f.Inside(e.x, y))
      out.push_back({e.maximum ? PointKind::Maximum : PointKind::Minimum, c.box, -1, e.x, y, e.exact});
  }
}

// The middle slope the grid shows, steep poles and flat stretches aside:
// the scale against which a gradient counts as vanishing (a point where the
// curve crosses itself).
double SlopeScale(const ZeroGrid& dx, const ZeroGrid& dy) {
  // Takes the median of the finite gradient lengths, which a few huge values near a pole barely
  // move. An even count gives the upper middle: 1, 2, 3 and 1000 give 3.
  std::vector<double> slopes;
  for (std::size_t k = 0; k < dx.values.size(); ++k) {
    const double m = std::hypot(dx.values[k], dy.values[k]);
    if (std::isfinite(m)) slopes.push_back(m);
  }
  if (slopes.empty()) return 0;
  const auto middle = slopes.begin() + static_cast<std::ptrdiff_t>(slopes.size() / 2);
  std::nth_element(slopes.begin(), middle, slopes.end());
  return *middle;
}

// The highest, lowest, leftmost and rightmost points of an implicit curve:
// where the curve meets the zero line of one of its partials.
void AddTangents(const Curve& c, const Sides& s, const Frame& f, const ZeroGrid& grid, Found& out) {
  // These steps are a hundred times those used by Precision. A partial is itself searched for
  // zeros here, and a wider step keeps rounding in the gap from being magnified as much by the
  // division.
  const double hx = 1e2 * f.Hx(), hy = 1e2 * f.Hy();
  auto gap = [&](double x, double y) { return s.Gap(x, y); };
  auto partialX = [&](double x, double y) { return (s.Gap(x + hx, y) - s.Gap(x - hx, y)) / (2 * hx); };
  auto partialY = [&](double x, double y) { return (s.Gap(x, y + hy) - s.Gap(x, y - hy)) / (2 * hy); };
  const ZeroGrid gx = PartialGrid(grid, 1), gy = PartialGrid(grid, 2);
  const double slopes = SlopeScale(gx, gy);
  for (const bool horizontal : {true, false}) {
    // Binding to a const reference keeps the chosen temporary alive for the whole pass.
    const PlaneFunction& along = horizontal ? PlaneFunction(partialX) : PlaneFunction(partialY);
    // Accepts a candidate only if it lies on the curve, one partial vanishes beside the other, and
    // the other is not itself negligible. On the circle x^2 + y^2 = 1 at (0, 1) the partials are 0
    // and 2, a horizontal tangent. Where a curve crosses itself both vanish, so the test on other
    // turns the point down.
    auto holds = [&](double x, double y) {
      const double a = std::fabs(partialX(x, y)), b = std::fabs(partialY(x, y));
      const double vanishing = horizontal ? a : b, other = horizontal ? b : a;
      return std::fabs(s.Gap(x, y)) <= s.Precision(x, y, f.Hx(), f.Hy()) && other > TangentPart * slopes &&
             vanishing <= TangentPart * other;
    };
    const PointKind kind = horizontal ? PointKind::HorizontalTangent : PointKind::VerticalTangent;
    for (const CommonZero& z : FindCommonZeros(gap, grid, along, horizontal ? gx : gy, holds))
      out.push_back({kind, c.box, -1, z.x, z.y, false});
  }
}

// Along x for a pair with a y = f(x) box (the first of a and b that is one).
void AddExplicitIntersections(const Curve& a, const Sides& sa, const Curve& b, const Sides& sb, const Frame& f,
                              Found& out) {
  // The caller has already put an explicit curve in a, so only b's form is open.
  const bool bothExplicit = b.explicitForm;
  // Following curve a leaves one unknown. For y = x^2 and y = x + 2 the gap is x + 2 - x^2, zero
  // at -1 and 2, which gives the points (-1, 1) and (2, 4).
  auto gap = [&](double x) {
    const double y = sa.Value(x);
    return bothExplicit ? sb.Value(x) - y : sb.Gap(x, y);
  };
  for (const LineMeeting& m : FindLineMeetings(gap, f.r.xMin, f.r.xMax, f.AlongX())) {
    const double y = sa.Value(m.at);
    // The caller may have swapped the curves, so the box numbers are put back in ascending order.
    if (f.Inside(m.at, y))
      out.push_back({PointKind::Intersection, std::min(a.box, b.box), std::max(a.box, b.box), m.at, y, m.exact});
  }
}

void AddImplicitIntersections(const Curve& a, const Sides& sa, const ZeroGrid& ga, const Curve& b, const Sides& sb,
                              const ZeroGrid& gb, const Frame& f, Found& out) {
  auto fa = [&](double x, double y) { return sa.Gap(x, y); };
  auto fb = [&](double x, double y) { return sb.Gap(x, y); };
  auto holds = [&](double x, double y) {
    return std::fabs(fa(x, y)) <= sa.Precision(x, y, f.Hx(), f.Hy()) &&
           std::fabs(fb(x, y)) <= sb.Precision(x, y, f.Hx(), f.Hy());
  };
  // No reordering of boxes is needed here: pairs are built in ascending order and swapped only
  // when one curve is explicit.
  for (const CommonZero& z : FindCommonZeros(fa, ga, fb, gb, holds))
    out.push_back({PointKind::Intersection, a.box, b.box, z.x, z.y, z.exact});
}

// Worker threads, each with its own evaluation state.
class Workers {
 public:
  // contexts_ is sized from count_, which works because count_ is declared first and so
  // initialised first.
  explicit Workers(int count) : count_(std::max(count, 1)), contexts_(std::make_unique<EvalContext[]>(count_)) {}
  // job(item, ctx) for items 0..n-1.
  template <typename Job>
  void Run(std::size_t n, Job job) {
    if (n == 0) return;
    // The worker number picks the context, so jobs running side by side do not share variables or
    // error flags.
    OrderedWork work(count_, n, n, [&](std::size_t item, int worker) { job(item, contexts_[worker]); });
    // Waiting for every item lets the caller read the results as soon as Run returns.
    for (std::size_t i = 0; i < n; ++i) work.WaitFor(i);
  }

 private:
  int count_;
  std::unique_ptr<EvalContext[]> contexts_;
};

Frame FrameOf(const PointsInputs& in) {
  const VisibleRange r = EquationVisibleRange(in.view, ViewCenterOf(in.axis));
  const double aspect = in.view.HalfAxisX > 0 ? in.view.HalfAxisY / in.view.HalfAxisX : 1;
  // Rows follow the view's shape to keep cells about square: half axes of 10 and 5 give 128 rows.
  // The clamp keeps very flat or very tall views between 32 and 1024.
  const int rows = std::clamp(static_cast<int>(std::lround(GridColumns * aspect)), 32, 4 * GridColumns);
  return {r, in.view.ZoomScale, rows};
}

// The box numbers come last to settle ties between points of the same kind at the same place.
std::tuple<PointKind, double, double, int, int> SortKey(const PointOfInterest& p) {
  return {p.kind, p.x, p.y, p.box, p.otherBox};
}

}  // namespace

std::string_view PointKindName(PointKind kind) {
  switch (kind) {
    case PointKind::Root: return "root";
    case PointKind::YIntercept: return "y-intercept";
    case PointKind::Maximum: return "maximum";
    case PointKind::Minimum: return "minimum";
    case PointKind::HorizontalTangent: return "horizontal-tangent";
    case PointKind::VerticalTangent: return "vertical-tangent";
    case PointKind::Intersection: return "intersection";
  }
  return {};
}

bool SearchFinds(PointSearch search, PointKind kind) {
  switch (search) {
    case PointSearch::Roots: return kind == PointKind::Root || kind == PointKind::YIntercept;
    case PointSearch::Extrema:
      return kind == PointKind::Maximum || kind == PointKind::Minimum || kind == PointKind::HorizontalTangent ||
             kind == PointKind::VerticalTangent;
    case PointSearch::Intersections: return kind == PointKind::Intersection;
    case PointSearch::All: return true;
  }
  return false;
}

bool IsPointsCurve(const EquationTable& equations, int box) {
  const BoxRecord& b = equations.boxes[box];
  return b.ticked && (b.equation.EqType == EqExplicit2D || b.equation.EqType == EqImplicit2D);
}

std::vector<PointOfInterest> FindPointsOfInterest(const PointsInputs& in, PointSearch search) {
  std::vector<Curve> curves;
  for (int box = 0; box < FormulaBoxCount; ++box)
    if (IsPointsCurve(in.equations, box))
      curves.push_back(
          {box, in.equations.boxes[box].equation.EqType == EqExplicit2D, &in.equations.boxes[box].equation});
  const Frame f = FrameOf(in);
  // One kind stands for its group: Root also switches on the y-intercepts, and Maximum also the
  // minima and tangents.
  const bool roots = SearchFinds(search, PointKind::Root), extrema = SearchFinds(search, PointKind::Maximum);
  const bool crossings = SearchFinds(search, PointKind::Intersection);
  Workers workers(in.workers);
  // Sized before the threads start, so each job writes only its own element and needs no lock.
  std::vector<Found> perCurve(curves.size());
  std::vector<ZeroGrid> grids(curves.size());
  workers.Run(curves.size(), [&](std::size_t i, EvalContext& ctx) {
    const Curve& c = curves[i];
    const Sides s{*c.slot, ctx};
    if (roots) AddRoots(c, s, f, perCurve[i]), AddYIntercepts(c, s, f, perCurve[i]);
    if (c.explicitForm) {
      if (extrema) AddExtrema(c, s, f, perCurve[i]);
      return;
    }
    // A search for roots alone stops here and is spared the cost of sampling the grid.
    if (!extrema && !crossings) return;
    // Kept beyond this job for the pair pass. Explicit curves leave their grid empty, and their
    // pairs do not read it.
    grids[i] = SampleGrid([&](double x, double y) { return s.Gap(x, y); }, f.r, GridColumns, f.rows);
    if (extrema) AddTangents(c, s, f, grids[i], perCurve[i]);
  });
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  // Each pair is taken once, the lower index first: three curves give (0, 1), (0, 2) and (1, 2).
  if (crossings)
    for (std::size_t a = 0; a < curves.size(); ++a)
      for (std::size_t b = a + 1; b < curves.size(); ++b) pairs.emplace_back(a, b);
  std::vector<Found> perPair(pairs.size());
  workers.Run(pairs.size(), [&](std::size_t k, EvalContext& ctx) {
    // The binding is a copy, so swapping a and b leaves pairs as it was.
    auto [a, b] = pairs[k];
    // A y = f(x) curve goes first: the pair is then searched along x.
    if (!curves[a].explicitForm && curves[b].explicitForm) std::swap(a, b);
    const Sides sa{*curves[a].slot, ctx}, sb{*curves[b].slot, ctx};
    if (curves[a].explicitForm)
      AddExplicitIntersections(curves[a], sa, curves[b], sb, f, perPair[k]);
    else
      AddImplicitIntersections(curves[a], sa, grids[a], curves[b], sb, grids[b], f, perPair[k]);
  });
  std::vector<PointOfInterest> all;
  for (const auto* lists : {&perCurve, &perPair})
    for (const Found& found : *lists) all.insert(all.end(), found.begin(), found.end());
  // The lists arrive grouped by curve and then by pair; sorting gives the listing order, led by
  // the order of the PointKind enumerators.
  std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return SortKey(a) < SortKey(b); });
  return all;
}

}  // namespace curvella
