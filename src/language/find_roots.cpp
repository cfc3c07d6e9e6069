/*
 * Finds where the two sides of an equation meet by sampling their distance along one variable and
 * looking for zeros and small dips. Each entry point wraps its distance in a Search, and Sweep
 * hands meetings to a callback that appends to results. Slot searches work through the caller's
 * EvalContext and leave the swept variable at the last sample.
 */
#include "language/find_roots.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/no_point.h"
#include "language/evaluator.h"

namespace curvella {

namespace {

// distance(t): how far apart the sides lie at t, NoPoint where one fails.
template <typename Distance>
struct Search {
  Distance distance;
  double minWidth;
  double tol;

  // record(sample, step, lo, hi) is called for each meeting.
  template <typename Record>
  void Sweep(Record& record, double lo, double hi) {
    // A step too small to change lo would loop forever, so it is tried tenfold and then given up;
    // lo == hi therefore records nothing.
    double step = (hi - lo) / 100;
    if (lo + step == lo) step *= 10;
    if (lo + step == lo) return;
    double p = NoPoint, pp = NoPoint;
    // A sample is judged once its right neighbour is known, hence the extra step past hi.
    for (double t = lo; t <= hi + step; t += step) {
      const double d = distance(t);
      // With tol 0.01, distances 0.5, 0.004, 0.3 record the middle sample. Exact zeros skip the
      // neighbour test, so a run of them records each one.
      if (p == 0 || (p < tol && p <= pp && d > p)) {
        record(t - step, step, lo, hi);
      } else if (p < pp && d > p && (pp / p > 2 || d / p > 2)) {
        // A steep dip not yet small enough: look closer around it.
        const double a = std::fabs(pp - p), b = std::fabs(d - p), s = t - step;
        // The window is at most one step wide and leans towards the lower neighbour: a = 3, b = 1
        // reaches 0.25 step left and 0.75 right.
        const double wlo = std::max(lo, s - step * b / (a + b));
        const double whi = std::min(hi, s + step * a / (a + b));
        if (whi - wlo > minWidth) Sweep(record, wlo, whi);
      }
      pp = p;
      p = d;
    }
  }
};

template <typename Distance>
Search<Distance> MakeSearch(Distance distance, const RootSearchScale& scale) {
  return {distance, scale.visibleSpan / 1000000, 0.01 * scale.zoomScale};
}

auto SlotSearch(const EquationTable& table, EvalContext& ctx, int slot, int variable, const RootSearchScale& scale) {
  double& var = variable == 1 ? ctx.VarX : variable == 2 ? ctx.VarY : ctx.VarZ;
  const EqSlot& equation = table.boxes[slot].equation;
  return MakeSearch(
      [&ctx, &equation, &var](double t) {
        var = t;
        const double d = std::fabs(EvalGap(equation, ctx));
        // Cleared so that one failed sample does not mark the following ones or reach the caller.
        if (ctx.EqError != 0) {
          ctx.EqError = 0;
          return NoPoint;
        }
        return d;
      },
      scale);
}

auto RecordBracket(std::vector<RootBracket>& results) {
  return [&results](double at, double step, double wlo, double whi) {
    results.push_back({at, std::max(wlo, at - step), std::min(whi, at + step)});
  };
}

}  // namespace

void FindRoots(const EquationTable& table, EvalContext& ctx, std::vector<double>& results, int slot, int variable,
               double lo, double hi, const RootSearchScale& scale) {
  auto record = [&](double at, double, double, double) { results.push_back(at); };
  SlotSearch(table, ctx, slot, variable, scale).Sweep(record, lo, hi);
}

void FindRootBrackets(const EquationTable& table, EvalContext& ctx, std::vector<RootBracket>& results, int slot,
                      int variable, double lo, double hi, const RootSearchScale& scale) {
  auto record = RecordBracket(results);
  SlotSearch(table, ctx, slot, variable, scale).Sweep(record, lo, hi);
}

void FindGapBrackets(const GapFunction& gap, std::vector<RootBracket>& results, double lo, double hi,
                     const RootSearchScale& scale) {
  auto record = RecordBracket(results);
  auto search = MakeSearch(
      [&gap](double t) {
        const double g = gap(t);
        // NaN would make Sweep's comparisons false, so a failure becomes NoPoint as in the slot
        // search.
        return std::isnan(g) ? NoPoint : std::fabs(g);
      },
      scale);
  search.Sweep(record, lo, hi);
}

}  // namespace curvella
