#include <vector>

#include "base/no_point.h"
#include "language/evaluator.h"
#include "language/find_roots.h"
#include "plot/candidate_list.h"
#include "plot/draw_hooks.h"
#include "plot/drawing_primitives.h"
#include "plot/plotters.h"
#include "plot/step_loop.h"

namespace curvella {

void PlotExplicit2D(const PlotJob& job) {
  const VisibleRange& vis = job.dc.visible;
  const EqSlot& slot = job.in.equations.boxes[job.slot].equation;
  const double span = vis.xMax - vis.xMin;
  const double step = job.draw.SamplingStep;
  double prevX = NoPoint, prevY = 0;
  double mark = vis.xMin + span / 200;
  StepLoop(vis.xMin, vis.xMax, step, [&](double x) {
    job.eval.VarX = x;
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
  double threshold;
};

bool RunScan(const PlotJob& job, const ScanPass& pass) {
  EvalContext& ctx = job.eval;
  const int freeVariable = 3 - pass.fixedVariable;
  double& fixed = pass.fixedVariable == 1 ? ctx.VarX : ctx.VarY;
  double& solved = pass.fixedVariable == 1 ? ctx.VarY : ctx.VarX;
  job.draw.SamplingStep = pass.step;
  CandidateList candidates((job.dc.visible.xMax - job.dc.visible.xMin + job.dc.visible.yMax - job.dc.visible.yMin) / 128);
  const RootSearchScale scale{VisibleSpan(job.in.view, freeVariable), job.in.view.ZoomScale};
  std::vector<double> roots;
  std::vector<Candidate> line;
  bool completed = true;
  StepLoop(pass.from, pass.to, pass.step, [&](double t) {
    fixed = t;
    roots.clear();
    FindRoots(job.in.equations, ctx, roots, job.slot, freeVariable, pass.solveFrom, pass.solveTo, scale);
    fixed = t;
    if (roots.empty()) candidates.Clear();
    line.clear();
    for (double s : roots) {
      solved = s;
      const double px = ctx.VarX, py = ctx.VarY;
      if (!candidates.Empty()) {
        const auto nearest = candidates.Nearest(px, py);
        if (nearest->distance < pass.threshold) {
          candidates.Remove(nearest->id);
          double cx = nearest->point.x, cy = nearest->point.y;
          PlotPoint2D(job.in, job.pens, job.dc, px, py, cx, cy, true);
        }
      } else {
        double none = NoPoint, noneY = 0;
        PlotPoint2D(job.in, job.pens, job.dc, px, py, none, noneY, false);
      }
      line.push_back({static_cast<float>(px), static_cast<float>(py)});
    }
    for (const Candidate& c : line) candidates.Append(c);
    job.hooks.Yield();
    completed = !job.draw.StopDrawing;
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
  const double xDiv = view.UnitX * view.ZoomScale, yDiv = view.UnitY * view.ZoomScale;
  if (job.in.modes.ScanHorizontally) {
    const ScanPass h{1, v.xMin, v.xMax, xSpan / quality, v.yMin - yDiv, v.yMax + yDiv, 10 * xSpan};
    if (!RunScan(job, h)) return;
  }
  if (job.in.modes.ScanVertically) {
    const ScanPass p{2, v.yMin, v.yMax, ySpan / quality, v.xMin - xDiv, v.xMax + xDiv, ySpan / 10};
    RunScan(job, p);
  }
}

}  // namespace curvella
