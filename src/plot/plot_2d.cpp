/*
 * Plots explicit curves, point tables and implicit equations in 2D. The first two send their
 * points straight to PlotPoint2D in order. Implicit equations are scanned line by line: one
 * variable is fixed, the roots in the other are found, and ScanJoin links them to roots of earlier
 * lines. With more than one worker the searches run ahead in blocks, but joining and painting stay
 * on the calling thread and in scan order, because each line depends on the ones before. Plotting
 * stops early when StopDrawing becomes set.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/no_point.h"
#include "base/ordered_work.h"
#include "language/evaluator.h"
#include "language/find_roots.h"
#include "plot/candidate_list.h"
#include "plot/draw_hooks.h"
#include "plot/drawing_primitives.h"
#include "plot/plotters.h"
#include "plot/step_loop.h"
#include "plot/worker_state.h"

namespace curvella {

void PlotExplicit2D(const PlotJob& job) {
  const VisibleRange& vis = job.dc.visible;
  const EqSlot& slot = job.in.equations.boxes[job.slot].equation;
  const double span = vis.xMax - vis.xMin;
  const double step = job.draw.SamplingStep;
  double prevX = NoPoint, prevY = 0;
  // Progress is reported only when x passes this mark, which then moves 1/200 of the span ahead,
  // so there are at most about 200 reports a curve.
  double mark = vis.xMin + span / 200;
  StepLoop(vis.xMin, vis.xMax, step, [&](double x) {
    job.eval.VarX = x;
    // Cleared for each sample, so the check below sees only this evaluation's error.
    job.eval.EqError = 0;
    const double y = EvalRightSide(slot, job.eval);
    if (job.eval.EqError == 0) PlotPoint2D(job.in, job.pens, job.dc, x, y, prevX, prevY, true);
    if (x > mark) {
      PercentGo(job.draw.progress, job.hooks, (x - vis.xMin) / span);
      mark = x + span / 200;
    }
    return !job.draw.StopDrawing;
  });
  InitPerc(job.draw.progress, job.hooks);
}

void PlotTable(const PlotJob& job) {
  const std::vector<TablePoint>& points = job.in.equations.boxes[job.slot].equation.Points;
  // The last index. A single point gives n = 0, but then i > mark is never true, so i / n is not
  // reached. With 401 points n / 200 is 2, and progress is shown at i = 1, 4, 7 and so on.
  const double n = static_cast<double>(points.size()) - 1;
  double prevX = NoPoint, prevY = 0;
  double mark = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    job.eval.VarX = points[i].x;
    job.eval.VarY = points[i].y;
    PlotPoint2D(job.in, job.pens, job.dc, points[i].x, points[i].y, prevX, prevY, true);
    if (static_cast<double>(i) > mark) {
      PercentGo(job.draw.progress, job.hooks, static_cast<double>(i) / n);
      mark = static_cast<double>(i) + n / 200;
    }
    if (job.draw.StopDrawing) break;
  }
  InitPerc(job.draw.progress, job.hooks);
}

namespace {

// One scan direction of the implicit plotter.
struct ScanPass {
  int fixedVariable;  // 1: x fixed, solve for y; 2: y fixed, solve for x
  double from, to, step;
  double solveFrom, solveTo;
  // A root joins its nearest candidate only if the distance is below this.
  double threshold;
};

// Lines a worker may search beyond the one being joined.
constexpr std::size_t LinesAhead = 1024;

double& FixedOf(const ScanPass& pass, EvalContext& ctx) { return pass.fixedVariable == 1 ? ctx.VarX : ctx.VarY; }
double& FreeOf(const ScanPass& pass, EvalContext& ctx) { return pass.fixedVariable == 1 ? ctx.VarY : ctx.VarX; }

// The root search of one scan line, on whichever context runs it.
struct LineSearch {
  const EquationTable& table;
  int slot;
  const ScanPass& pass;
  RootSearchScale scale;

  void operator()(EvalContext& ctx, double t, std::vector<double>& roots) const {
    FixedOf(pass, ctx) = t;
    roots.clear();
    // 3 - fixedVariable is the variable to solve for: 1 gives 2, and 2 gives 1.
    FindRoots(table, ctx, roots, slot, 3 - pass.fixedVariable, pass.solveFrom, pass.solveTo, scale);
  }
};

// The serial half of a scan: joins each line's roots to the points of the
// line before and paints them, line by line in scan order.
class ScanJoin {
 public:
  ScanJoin(const PlotJob& job, const ScanPass& pass)
      : job_(job),
        pass_(pass),
        candidates_((job.dc.visible.xMax - job.dc.visible.xMin + job.dc.visible.yMax - job.dc.visible.yMin) / 128) {}

  // False once the pass is cancelled.
  bool Line(double t, const std::vector<double>& roots) {
    EvalContext& ctx = job_.eval;
    FixedOf(pass_, ctx) = t;
    // A line without roots ends all open branches, so nothing is joined across the gap.
    if (roots.empty()) candidates_.Clear();
    line_.clear();
    for (double s : roots) {
      FreeOf(pass_, ctx) = s;
      const double px = ctx.VarX, py = ctx.VarY;
      if (!candidates_.Empty()) {
        const auto nearest = candidates_.Nearest(px, py);
        if (nearest->distance < pass_.threshold) {
          // Taken out so that no second root of this line joins the same point.
          candidates_.Remove(nearest->id);
          double cx = nearest->point.x, cy = nearest->point.y;
          PlotPoint2D(job_.in, job_.pens, job_.dc, px, py, cx, cy, true);
        }
      } else {
        // With no point to join to, the root only updates the pen colour; it is drawn as the start
        // of a segment when a later root joins it.
        double none = NoPoint, noneY = 0;
        PlotPoint2D(job_.in, job_.pens, job_.dc, px, py, none, noneY, false);
      }
      line_.push_back({static_cast<float>(px), static_cast<float>(py)});
    }
    // Added after the loop, so roots of one line are never joined to each other.
    for (const Candidate& c : line_) candidates_.Append(c);
    job_.hooks.Yield();
    return !job_.draw.StopDrawing;
  }

 private:
  const PlotJob& job_;
  const ScanPass& pass_;
  CandidateList candidates_;
  std::vector<Candidate> line_;
};

// A line searched on a worker, with what the search left in the free
// variable and the error flag for the joining side to take over.
struct LineRoots {
  std::vector<double> roots;
  double freeAfter = 0;
  std::int16_t errorAfter = 0;
};

bool ScanInParallel(const PlotJob& job, const ScanPass& pass, const RootSearchScale& scale, ScanJoin& join) {
  const std::vector<double> lines = StepValues(pass.from, pass.to, pass.step);
  if (lines.empty()) return true;
  const EquationTable table = WorkerTable(job.in.equations, job.slot);
  const LineSearch search{table, job.slot, pass, scale};
  // The first line runs here: the error flag it leaves is the one every
  // later search starts from.
  std::vector<double> first;
  search(job.eval, lines[0], first);
  if (!join.Line(lines[0], first)) return false;
  const int workers = job.in.modes.Workers;
  // Lines go out in blocks, so that threads meet once per block, not per line.
  const std::size_t rest = lines.size() - 1;
  // With 2001 lines and 4 workers, rest is 2000 and block is 2000 / 64 = 31, giving 65 items with
  // 33 of them allowed ahead.
  const std::size_t block = std::clamp<std::size_t>(rest / (16 * static_cast<std::size_t>(workers)), 1, 64);
  std::vector<LineRoots> found(lines.size());
  std::vector<WorkerState> states(workers, WorkerState(job.eval));
  // Declared after found and states, so that it is destroyed before them on every return,
  // including a cancel.
  OrderedWork work(workers, (rest + block - 1) / block, LinesAhead / block, [&](std::size_t item, int worker) {
    EvalContext& ctx = states[worker].ctx;
    const std::size_t end = std::min(lines.size(), 1 + (item + 1) * block);
    for (std::size_t i = 1 + item * block; i < end; ++i) {
      search(ctx, lines[i], found[i].roots);
      found[i].freeAfter = FreeOf(pass, ctx);
      found[i].errorAfter = ctx.EqError;
    }
  });
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if ((i - 1) % block == 0) work.WaitFor((i - 1) / block);
    // Puts back what the search left, so job.eval goes into the join as after a serial search.
    FreeOf(pass, job.eval) = found[i].freeAfter;
    job.eval.EqError = found[i].errorAfter;
    if (!join.Line(lines[i], found[i].roots)) return false;
  }
  return true;
}

bool RunScan(const PlotJob& job, const ScanPass& pass) {
  job.draw.SamplingStep = pass.step;
  const RootSearchScale scale{VisibleSpan(job.in.view, 3 - pass.fixedVariable), job.in.view.ZoomScale};
  ScanJoin join(job, pass);
  if (job.in.modes.Workers > 1) return ScanInParallel(job, pass, scale, join);
  const LineSearch search{job.in.equations, job.slot, pass, scale};
  std::vector<double> roots;
  bool completed = true;
  StepLoop(pass.from, pass.to, pass.step, [&](double t) {
    search(job.eval, t, roots);
    completed = join.Line(t, roots);
    return completed;
  });
  return completed;
}

}  // namespace

void PlotImplicit2D(const PlotJob& job) {
  const VisibleRange& v = job.dc.visible;
  const ViewState& view = job.in.view;
  const int quality = job.in.drawAtt.CurrentDrawAtt.Quality;
  const double xSpan = v.xMax - v.xMin, ySpan = v.yMax - v.yMin;
  // The solve range reaches one such unit past each visible edge, so a root just outside can still
  // be the start of a line into view.
  const double xDiv = view.UnitX * view.ZoomScale, yDiv = view.UnitY * view.ZoomScale;
  if (job.in.modes.ScanHorizontally) {
    const ScanPass h{1, v.xMin, v.xMax, xSpan / quality, v.yMin - yDiv, v.yMax + yDiv, 10 * xSpan};
    // A cancelled first scan also skips the second.
    if (!RunScan(job, h)) return;
  }
  if (job.in.modes.ScanVertically) {
    const ScanPass p{2, v.yMin, v.yMax, ySpan / quality, v.xMin - xDiv, v.xMax + xDiv, ySpan / 10};
    RunScan(job, p);
  }
}

}  // namespace curvella
