#include <cmath>
#include <vector>

#include "base/numbers.h"
#include "language/evaluator.h"
#include "language/find_roots.h"
#include "plot/draw_hooks.h"
#include "plot/drawing_primitives.h"
#include "plot/gradient_colour.h"
#include "plot/plotters.h"
#include "plot/step_loop.h"
#include "app/workspace.h"

namespace curvella {

void ClearRowBuffers(Workspace& ws) { ws.draw.render3D.rows.Clear(); }

namespace {

long long ColumnOf(const ViewState& v, double dy) {
  const double c = RoundHalfEven(100 * dy / (v.ZoomScale * v.UnitY));
  if (!(std::fabs(c) < 1e15)) return c > 0 ? RowBuffer::MaxColumn + 1 : RowBuffer::MinColumn - 1;
  return static_cast<long long>(c) + 1000;
}

bool ValidDepth(const ViewState& v, double dz) {
  const double zlo = v.ZoomScale * v.PlotRange.ZMin, zhi = v.ZoomScale * v.PlotRange.ZMax;
  const double k = v.FullRangeOn ? 2 : 1;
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
  Workspace& ws = job.ws;
  const VisibleRange& vis = job.dc.visible;
  const double span = vis.xMax - vis.xMin, step = ws.draw.SamplingStep;
  double mark = vis.xMin + span / 200;
  ClearRowBuffers(ws);
  StepLoop(vis.xMin, vis.xMax, step, [&](double x) {
    // A root search per sample makes a row long: a cancel ends it early.
    StepLoop(vis.yMin, vis.yMax, step, [&](double y) {
      sample(x, y);
      return !ws.draw.StopDrawing;
    });
    job.hooks.Yield();
    job.hooks.Refresh();
    if (x > mark) {
      PercentGo(ws.draw.progress, job.hooks, (x - vis.xMin) / span);
      mark = x + span / 200;
    }
    if (ws.draw.StopDrawing) return false;
    ws.draw.render3D.rows.Swap();
    return true;
  });
  InitPerc(ws.draw.progress, job.hooks);
}

}  // namespace

void RenderPoint3D(Workspace& ws, const DrawContext& dc, double dx, double dy, double dz) {
  const ViewState& v = ws.view;
  Render3DState& st = ws.draw.render3D;
  const DrawAtt& style = ws.drawAtt.CurrentDrawAtt;
  const long long c = ColumnOf(v, dy);
  const long long cPrev = ColumnOf(v, dy - ws.draw.SamplingStep);
  // Samples the buffer cannot hold are left out of the mesh like invalid
  // ones, so they never join cells they do not belong to.
  if (ws.eval.EqError != 0 || !ValidDepth(v, dz) || !RowBuffer::Holds(c)) {
    st.prevX = NoPoint;
    if (RowBuffer::Holds(c)) {
      st.rows.Write(static_cast<int>(c)) = {};
      st.rows.Read(static_cast<int>(c)) = {};
    }
    return;
  }
  Scaled s{dx * v.DivPixelsX, dy * v.DivPixelsY, dz * v.DivPixelsZ};
  if (style.ColorMode != ColorModeSolid)
    PointColour3D(style, ws.pens, dc.visible, dx + dc.centre.x, dy + dc.centre.y, dz + dc.centre.z);
  s = Transform3D(ws.transform, s);
  s.X /= v.UnitX, s.Y /= v.UnitY, s.Z /= v.UnitZ;
  double h, w;
  if (!v.RealWorldAxis) {
    const double a = StoredPi * 45 / 180;
    h = s.Y - std::cos(a) * s.X;
    w = s.Z - std::sin(a) * s.X;
  } else {
    const double a = v.ProjAngle * StoredPi / 180;
    h = std::cos(a) * (s.Y - s.X);
    w = std::cos(a) * s.Z - std::sin(a) * (s.X + s.Y);
  }
  const PixelPos p = ToPixel(v, h, w);
  if (style.DrawMode == DrawPoints) {
    dc.target.Dot(p.x, p.y, ws.pens.PenColor3D);
  } else if (RowBuffer::Holds(cPrev) && st.prevX != NoPoint) {
    const RowPoint p2 = st.rows.Read(static_cast<int>(c));
    const RowPoint p3 = st.rows.Read(static_cast<int>(cPrev));
    if (p2.Present() && p3.Present())
      DrawQuad(dc.target, {p, ToPixel(v, p2.h, p2.v), ToPixel(v, p3.h, p3.v), ToPixel(v, st.prevH, st.prevV)},
               style.DrawMode, ws.pens.PenColor3D);
  }
  st.rows.Write(static_cast<int>(c)) = {h, w};
  st.prevX = s.X;
  st.prevH = h;
  st.prevV = w;
}

void PlotSurface3D(const PlotJob& job) {
  Workspace& ws = job.ws;
  const EqSlot& slot = ws.equations.EqSlots[job.slot];
  const WorldPoint3& c = job.dc.centre;
  SampleGrid(job, [&](double x, double y) {
    ws.eval.EqError = 0;
    ws.eval.VarX = x;
    ws.eval.VarY = y;
    const double z = EvalRightSide(slot, ws.eval);
    RenderPoint3D(ws, job.dc, x - c.x, y - c.y, z - c.z);
    job.hooks.Refresh();
  });
}

void PlotImplicit3D(const PlotJob& job) {
  Workspace& ws = job.ws;
  const WorldPoint3& c = job.dc.centre;
  const double zDiv = ws.view.UnitZ * ws.view.ZoomScale;
  const double lo = job.dc.visible.zMin - 2 * zDiv, hi = job.dc.visible.zMax + 2 * zDiv;
  std::vector<double> roots;
  SampleGrid(job, [&](double x, double y) {
    ws.eval.EqError = 0;
    ws.eval.VarX = x;
    ws.eval.VarY = y;
    roots.clear();
    FindRoots(ws, roots, job.slot, 3, lo, hi);
    double z = 0;
    if (roots.empty())
      ws.eval.EqError = -1;
    else
      z = roots.front();
    RenderPoint3D(ws, job.dc, x - c.x, y - c.y, z - c.z);
    job.hooks.Refresh();
    job.hooks.Yield();
  });
}

}  // namespace curvella
