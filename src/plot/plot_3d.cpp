#include <algorithm>
#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "base/ordered_work.h"
#include "language/evaluator.h"
#include "language/find_roots.h"
#include "plot/draw_hooks.h"
#include "plot/drawing_primitives.h"
#include "plot/gradient_colour.h"
#include "plot/plotters.h"
#include "plot/step_loop.h"
#include "plot/worker_state.h"

namespace curvella {

void ClearRowBuffers(DrawPassState& draw) { draw.render3D.rows.Clear(); }

namespace {

// Row buffer column for an offset from the centre, at 100 columns per ZoomScale * UnitY with the
// centre at 1000. With both 1, dy = 2.5 gives 1250.
long long ColumnOf(const ViewState& v, double dy) {
  const double c = RoundHalfEven(100 * dy / (v.ZoomScale * v.UnitY));
  // Also catches NaN and infinity, which must not reach the cast; the result lies outside the
  // buffer's columns.
  if (!(std::fabs(c) < 1e15)) return c > 0 ? RowBuffer::MaxColumn + 1 : RowBuffer::MinColumn - 1;
  return static_cast<long long>(c) + 1000;
}

bool ValidDepth(const ViewState& v, double dz) {
  const double zlo = v.ZoomScale * v.PlotRange.ZMin, zhi = v.ZoomScale * v.PlotRange.ZMax;
  const double k = v.FullRangeOn ? 2 : 1;
  // NaN passes both comparisons, so it needs its own test. With ZoomScale 1 and a range of -5 to
  // 5, offsets up to 10 either way are accepted when FullRangeOn is set.
  return !(dz > k * zhi || dz < k * zlo) && !std::isnan(dz);
}

struct Scaled {
  double X, Y, Z;
};

Scaled Transform3D(const TransformState& t, Scaled s) {
  if (t.Transform3DOn == 0) return s;
  const auto& M = t.M;
  return {M[0] * s.X + M[1] * s.Y + M[2] * s.Z, M[3] * s.X + M[4] * s.Y + M[5] * s.Z,
          M[6] * s.X + M[7] * s.Y + M[8] * s.Z};
}

PixelPos ToPixel(const ViewState& v, double h, double w) {
  return {v.CenterPixelX + h / v.ZoomScale, v.CenterPixelY - w / v.ZoomScale};
}

// The 3D sampling grid shared by both mesh plotters; sample(x, y) evaluates
// one grid point and renders it.
template <class Sample>
void SampleGrid(const PlotJob& job, Sample sample) {
  DrawPassState& draw = job.draw;
  const VisibleRange& vis = job.dc.visible;
  const double span = vis.xMax - vis.xMin, step = draw.SamplingStep;
  double mark = vis.xMin + span / 200;
  ClearRowBuffers(draw);
  StepLoop(vis.xMin, vis.xMax, step, [&](double x) {
    // A root search per sample makes a row long: a cancel ends it early.
    StepLoop(vis.yMin, vis.yMax, step, [&](double y) {
      sample(x, y);
      return !draw.StopDrawing;
    });
    job.hooks.Yield();
    job.hooks.Refresh();
    if (x > mark) {
      PercentGo(draw.progress, job.hooks, (x - vis.xMin) / span);
      mark = x + span / 200;
    }
    if (draw.StopDrawing) return false;
    // Only a full row gets here; it becomes the one the next row reads.
    draw.render3D.rows.Swap();
    return true;
  });
  InitPerc(draw.progress, job.hooks);
}

}  // namespace

void RenderPoint3D(const PlotJob& job, double dx, double dy, double dz) {
  const ViewState& v = job.in.view;
  const DrawContext& dc = job.dc;
  Render3DState& st = job.draw.render3D;
  const DrawAtt& style = job.in.drawAtt.CurrentDrawAtt;
  const long long c = ColumnOf(v, dy);
  const long long cPrev = ColumnOf(v, dy - job.draw.SamplingStep);
  // Samples the buffer cannot hold are left out of the mesh like invalid
  // ones, so they never join cells they do not belong to.
  if (job.eval.EqError != 0 || !ValidDepth(v, dz) || !RowBuffer::Holds(c)) {
    // Stops the next sample from joining back to this one; blanking the column in both rows keeps
    // later cells off its old points.
    st.prevX = NoPoint;
    if (RowBuffer::Holds(c)) {
      st.rows.Write(static_cast<int>(c)) = {};
      st.rows.Read(static_cast<int>(c)) = {};
    }
    return;
  }
  Scaled s{dx * v.DivPixelsX, dy * v.DivPixelsY, dz * v.DivPixelsZ};
  // The colour comes from world coordinates, so the centre is added back and the transform is not
  // yet applied.
  if (style.ColorMode != ColorModeSolid)
    PointColour3D(style, job.pens, dc.visible, dx + dc.centre.x, dy + dc.centre.y, dz + dc.centre.z);
  // The matrix works on values scaled by DivPixels; dividing by the units first would change the
  // result when the units differ.
  s = Transform3D(job.in.transform, s);
  s.X /= v.UnitX, s.Y /= v.UnitY, s.Z /= v.UnitZ;
  double h, w;
  if (!v.RealWorldAxis) {
    // Oblique view: y and z stay flat on the screen and x runs down to the left. X = 100 alone
    // gives h and w of about -70.7.
    const double a = StoredPi * 45 / 180;
    h = s.Y - std::cos(a) * s.X;
    w = s.Z - std::sin(a) * s.X;
  } else {
    // Here x and y both slope down by ProjAngle, to the left and right. At 30 degrees X = Y = 100
    // and Z = 0 give h = 0 and w = -100.
    const double a = v.ProjAngle * StoredPi / 180;
    h = std::cos(a) * (s.Y - s.X);
    w = std::cos(a) * s.Z - std::sin(a) * (s.X + s.Y);
  }
  const PixelPos p = ToPixel(v, h, w);
  if (style.DrawMode == DrawPoints) {
    dc.target.Dot(p.x, p.y, job.pens.PenColor3D);
  } else if (RowBuffer::Holds(cPrev) && st.prevX != NoPoint) {
    // Same column in the previous row, then the column before it; with p and the previous sample
    // they go round the cell in order.
    const RowPoint p2 = st.rows.Read(static_cast<int>(c));
    const RowPoint p3 = st.rows.Read(static_cast<int>(cPrev));
    if (p2.Present() && p3.Present())
      DrawQuad(dc.target, {p, ToPixel(v, p2.h, p2.v), ToPixel(v, p3.h, p3.v), ToPixel(v, st.prevH, st.prevV)},
               style.DrawMode, job.pens.PenColor3D);
  }
  st.rows.Write(static_cast<int>(c)) = {h, w};
  st.prevX = s.X;
  st.prevH = h;
  st.prevV = w;
}

void PlotSurface3D(const PlotJob& job) {
  EvalContext& ctx = job.eval;
  const EqSlot& slot = job.in.equations.boxes[job.slot].equation;
  const WorldPoint3& c = job.dc.centre;
  SampleGrid(job, [&](double x, double y) {
    ctx.EqError = 0;
    ctx.VarX = x;
    ctx.VarY = y;
    const double z = EvalRightSide(slot, ctx);
    RenderPoint3D(job, x - c.x, y - c.y, z - c.z);
    job.hooks.Refresh();
  });
}

namespace {

// The root search at one grid sample: the lowest z where the sides meet.
struct SampleSearch {
  const EquationTable& table;
  int slot;
  double lo, hi;
  RootSearchScale scale;

  void operator()(EvalContext& ctx, double x, double y, std::vector<double>& roots) const {
    ctx.EqError = 0;
    ctx.VarX = x;
    ctx.VarY = y;
    roots.clear();
    FindRoots(table, ctx, roots, slot, 3, lo, hi, scale);
  }
};

// A sample searched on a worker, with what the search left in z.
struct SampleRoot {
  double z = 0;
  double zAfter = 0;
  bool found = false;
};

void RenderImplicitSample(const PlotJob& job, double x, double y, double z) {
  const WorldPoint3& c = job.dc.centre;
  RenderPoint3D(job, x - c.x, y - c.y, z - c.z);
  job.hooks.Refresh();
  job.hooks.Yield();
}

// Samples a worker searches at a time: rows are cut into pieces this long,
// so the drawing thread, which searches too when it would otherwise wait,
// yields at least once a piece.
constexpr std::size_t SamplesPerPiece = 64;

// Workers search pieces of rows ahead; the grid renders the samples in
// order as the serial pass does, from the results and the state the search
// left. No piece is started more than `ahead` past the one being rendered,
// so the results live in a ring of that many pieces, each slot reused in
// turn: the memory a pass holds does not grow with its size.
void Implicit3DInParallel(const PlotJob& job, const SampleSearch& shared) {
  const EquationTable table = WorkerTable(job.in.equations, job.slot);
  const SampleSearch search{table, job.slot, shared.lo, shared.hi, shared.scale};
  const int workers = job.in.modes.Workers;
  const VisibleRange& vis = job.dc.visible;
  const double step = job.draw.SamplingStep;
  const std::vector<double> xs = StepValues(vis.xMin, vis.xMax, step);
  const std::vector<double> ys = StepValues(vis.yMin, vis.yMax, step);
  const std::size_t piece = std::clamp<std::size_t>(ys.size(), 1, SamplesPerPiece);
  const std::size_t piecesPerRow = (ys.size() + piece - 1) / piece;
  const std::size_t count = xs.size() * piecesPerRow;
  const std::size_t ahead = 16 * static_cast<std::size_t>(workers);
  const std::size_t slots = std::clamp<std::size_t>(count, 1, ahead);
  std::vector<SampleRoot> ring(slots * piece);
  std::vector<WorkerState> states(workers, WorkerState(job.eval));
  OrderedWork work(workers, count, ahead, [&](std::size_t item, int worker) {
    WorkerState& t = states[worker];
    const double x = xs[item / piecesPerRow];
    const std::size_t first = item % piecesPerRow * piece, end = std::min(ys.size(), first + piece);
    SampleRoot* found = &ring[item % slots * piece];
    for (std::size_t j = first; j < end; ++j) {
      search(t.ctx, x, ys[j], t.roots);
      found[j - first] = {t.roots.empty() ? 0 : t.roots.front(), t.ctx.VarZ, !t.roots.empty()};
    }
  });
  EvalContext& ctx = job.eval;
  std::size_t row = 0, column = 0;
  SampleGrid(job, [&](double x, double y) {
    const std::size_t item = row * piecesPerRow + column / piece;
    if (column % piece == 0) work.WaitFor(item);
    const SampleRoot& s = ring[item % slots * piece + column % piece];
    ctx.VarX = x;
    ctx.VarY = y;
    ctx.VarZ = s.zAfter;
    ctx.EqError = s.found ? 0 : -1;
    RenderImplicitSample(job, x, y, s.z);
    if (++column == ys.size()) {
      ++row;
      column = 0;
    }
  });
}

}  // namespace

void PlotImplicit3D(const PlotJob& job) {
  const ViewState& view = job.in.view;
  const double zDiv = view.UnitZ * view.ZoomScale;
  const SampleSearch search{job.in.equations,
                            job.slot,
                            job.dc.visible.zMin - 2 * zDiv,
                            job.dc.visible.zMax + 2 * zDiv,
                            {VisibleSpan(view, 3), view.ZoomScale}};
  if (job.in.modes.Workers > 1) return Implicit3DInParallel(job, search);
  EvalContext& ctx = job.eval;
  std::vector<double> roots;
  SampleGrid(job, [&](double x, double y) {
    search(ctx, x, y, roots);
    // Without a root z stays 0, but the error flag makes RenderPoint3D drop the sample.
    double z = 0;
    if (roots.empty())
      ctx.EqError = -1;
    else
      z = roots.front();
    RenderImplicitSample(job, x, y, z);
  });
}

}  // namespace curvella
