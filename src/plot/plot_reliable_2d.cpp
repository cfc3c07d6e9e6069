#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "base/ordered_work.h"
#include "plot/draw_hooks.h"
#include "plot/gradient_colour.h"
#include "plot/pixel_blocks.h"
#include "plot/plotters.h"
#include "plot/reliable_cells.h"
#include "plot/worker_state.h"

namespace curvella {

namespace {

// Tiles small enough that a worker finishes one well within the 100 ms a
// cancel may take, large enough that empty ones are cleared in one step.
constexpr int TileSize = 32;
// The draft's parts, in pixels a side.
constexpr int DraftSize = 8;

// Pixel coordinates to the equation's own: the view's map, then the inverse
// of the transformation the graph is drawn through. Empty when the
// transformation folds the plane onto a line.
std::optional<PixelFrame> FrameOf(const ViewState& v, const WorldPoint3& c, const TransformState& t) {
  const double kx = v.UnitX * v.ZoomScale / v.DivPixelsX, ky = -v.UnitY * v.ZoomScale / v.DivPixelsY;
  const double wx0 = c.x - kx * v.CenterPixelX, wy0 = c.y - ky * v.CenterPixelY;
  if (t.Transform2DOn == 0) return PixelFrame{wx0, kx, 0, wy0, 0, ky};
  const auto& m = t.M;
  const double det = m[0] * m[4] - m[1] * m[3];
  if (!std::isfinite(det) || det == 0) return std::nullopt;
  const double i00 = m[4] / det, i01 = -m[1] / det, i10 = -m[3] / det, i11 = m[0] / det;
  return PixelFrame{i00 * wx0 + i01 * wy0, i00 * kx, i01 * ky, i10 * wx0 + i11 * wy0, i10 * kx, i11 * ky};
}

// The pixels whose centres lie in the clip box, on the target.
std::optional<PixelArea> AreaOf(const DrawContext& dc, const ViewState& v) {
  const PixelPos a = WorldToPixel2D(v, dc.centre, dc.clip.xMin, dc.clip.yMax);
  const PixelPos b = WorldToPixel2D(v, dc.centre, dc.clip.xMax, dc.clip.yMin);
  if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y))) return std::nullopt;
  const PixelArea area{static_cast<int>(std::max(0.0, std::ceil(std::min(a.x, b.x)))),
                       static_cast<int>(std::max(0.0, std::ceil(std::min(a.y, b.y)))),
                       static_cast<int>(std::min<double>(dc.target.Width() - 1, std::floor(std::max(a.x, b.x)))),
                       static_cast<int>(std::min<double>(dc.target.Height() - 1, std::floor(std::max(a.y, b.y))))};
  if (area.x0 > area.x1 || area.y0 > area.y1) return std::nullopt;
  return area;
}

std::vector<PixelArea> TilesOf(const PixelArea& a) {
  std::vector<PixelArea> tiles;
  for (int y = a.y0; y <= a.y1; y += TileSize)
    for (int x = a.x0; x <= a.x1; x += TileSize)
      tiles.push_back({x, y, std::min(a.x1, x + TileSize - 1), std::min(a.y1, y + TileSize - 1)});
  return tiles;
}

// Fills each block grown to the pen's width around its pixels.
void FillBlocks(Surface& target, const std::vector<PixelBlock>& blocks, int width) {
  const int before = (width - 1) / 2, after = width / 2;
  for (const PixelBlock& b : blocks)
    target.FillPixels(b.left - before, b.top - before, b.right + after, b.bottom + after, b.colour);
}

// Undetermined pixels first, so that proven ones of a wide pen lie on top.
void DrawMarks(const PlotJob& job, const PixelFrame& frame, const std::vector<PixelMark>& marks) {
  const DrawAtt& style = job.in.drawAtt.CurrentDrawAtt;
  std::vector<ColouredPixel> proven, undetermined;
  for (const PixelMark& m : marks) {
    PointColour2D(style, job.pens, job.dc.visible, frame.XAt(m.x, m.y), frame.YAt(m.x, m.y));
    const Colour pen = job.pens.PenColor2D;
    if (m.verdict == PixelVerdict::Proven)
      proven.push_back({m.x, m.y, pen});
    else
      undetermined.push_back({m.x, m.y, LighterTint(pen)});
  }
  const int width = std::max(1, job.dc.target.PenWidth());
  FillBlocks(job.dc.target, MergeIntoBlocks(undetermined), width);
  FillBlocks(job.dc.target, MergeIntoBlocks(proven), width);
}

// The coarse first look, on the overlay until the graph is done.
void DrawDraft(const PlotJob& job, ReliableCells& cells, const PixelArea& whole, const std::atomic<bool>& stop) {
  std::vector<PixelArea> parts;
  cells.Outline(whole, DraftSize, parts, stop);
  Surface& target = job.dc.target;
  const Layer layer = target.CurrentLayer();
  target.SetLayer(Layer::Overlay);
  const Colour tint = LighterTint(job.pens.PenColor2D);
  for (const PixelArea& p : parts) target.FillPixels(p.x0, p.y0, p.x1, p.y1, tint);
  target.SetLayer(layer);
  job.hooks.Refresh();
}

}  // namespace

void PlotReliable2D(const PlotJob& job) {
  const std::optional<PixelFrame> frame = FrameOf(job.in.view, job.dc.centre, job.in.transform);
  const std::optional<PixelArea> whole = AreaOf(job.dc, job.in.view);
  // A slot reached after a cancel draws nothing.
  if (!frame || !whole || job.draw.StopDrawing) return InitPerc(job.draw.progress, job.hooks);
  const std::vector<PixelArea> tiles = TilesOf(*whole);
  // Workers read their own copy: the window may compile again while the
  // pass yields to it.
  const EquationTable table = WorkerTable(job.in.equations, job.slot);
  const CompiledProgram& gap = table.boxes[job.slot].equation.Compiled.Gap;
  const double z = job.eval.VarZ;
  const int workers = std::max(1, job.in.modes.Workers);
  std::atomic<bool> stop{false};
  // The drawing thread computes tiles too (as the last worker): it lets the
  // window run as it goes, so that a cancel comes through within a tile.
  auto pulse = [&] {
    job.hooks.Yield();
    if (job.draw.StopDrawing) stop = true;
  };
  std::vector<std::unique_ptr<ReliableCells>> cells;
  for (int w = 0; w < workers; ++w)
    cells.push_back(
        std::make_unique<ReliableCells>(gap, *frame, z, w == workers - 1 ? pulse : std::function<void()>{}));
  const bool draft = job.hooks.ShowsDrafts() && !job.hooks.PreviewShowing();
  if (draft) DrawDraft(job, *cells.back(), *whole, stop);
  std::vector<std::vector<PixelMark>> found(tiles.size());
  {
    OrderedWork work(workers, tiles.size(), tiles.size(),
                     [&](std::size_t item, int worker) { cells[worker]->Classify(tiles[item], found[item], stop); });
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      work.WaitFor(i);
      // A tile cut short by a cancel is not drawn.
      if (job.draw.StopDrawing) break;
      DrawMarks(job, *frame, found[i]);
      PercentGo(job.draw.progress, job.hooks, static_cast<double>(i + 1) / static_cast<double>(tiles.size()));
      job.hooks.Yield();
      if (job.draw.StopDrawing) {
        stop = true;
        break;
      }
    }
  }
  if (draft) job.hooks.EndDrafts();
  InitPerc(job.draw.progress, job.hooks);
}

}  // namespace curvella
