#include "plot/reliable_cells.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace curvella {

namespace {

// How far below pixel size a pixel is split before it is left undetermined:
// parts an eighth of a pixel wide. That decides a curve passing close by a
// corner; a curve that only touches 0 is never decided, and would cost a
// few boxes more for each level deeper.
constexpr int SubpixelDepth = 3;

// The affine map rounds each coordinate; the box around mapped corners is
// widened by more than that rounding, so that every sample lies inside it.
Interval Around(double a, double b, double c, double d, double scale) {
  const double lo = std::min({a, b, c, d}), hi = std::max({a, b, c, d});
  const double slack = 8 * 0x1p-52 * scale;
  return {NextDown(lo - slack), NextUp(hi + slack)};
}

}  // namespace

ReliableCells::ReliableCells(const CompiledProgram& gap, const PixelFrame& frame, double z, std::function<void()> pulse)
    : gap_(gap), frame_(frame), z_(z), pulse_(std::move(pulse)) {}

BoxEnclosure ReliableCells::Enclose(const Region& r) {
  if (pulse_ && ++boxes_ % 256 == 0) pulse_();
  const PixelFrame& f = frame_;
  const double xs[] = {f.XAt(r.left, r.top), f.XAt(r.right, r.top), f.XAt(r.left, r.bottom), f.XAt(r.right, r.bottom)};
  const double ys[] = {f.YAt(r.left, r.top), f.YAt(r.right, r.top), f.YAt(r.left, r.bottom), f.YAt(r.right, r.bottom)};
  const double xScale = std::fabs(f.x0) + std::fabs(f.xPerPx * r.right) + std::fabs(f.xPerPy * r.bottom) +
                        std::fabs(f.xPerPx * r.left) + std::fabs(f.xPerPy * r.top);
  const double yScale = std::fabs(f.y0) + std::fabs(f.yPerPx * r.right) + std::fabs(f.yPerPy * r.bottom) +
                        std::fabs(f.yPerPx * r.left) + std::fabs(f.yPerPy * r.top);
  const EvalBox box{Around(xs[0], xs[1], xs[2], xs[3], xScale), Around(ys[0], ys[1], ys[2], ys[3], yScale), z_};
  const double cpx = (r.left + r.right) / 2, cpy = (r.top + r.bottom) / 2;
  const double cx = f.XAt(cpx, cpy), cy = f.YAt(cpx, cpy);
  std::int16_t error = 0;
  const double value = gap_.Evaluate(cx, cy, z_, scratch_, error);
  std::optional<CentreSample> centre;
  if (error == 0) centre = CentreSample{cx, cy, value};
  return intervals_.Evaluate(gap_, box, centre);
}

// Corners, edge midpoints and centre: a sign change among them, in a part
// that is continuous and defined throughout, proves a point of the curve
// there. A sample on which the sides are equal is one.
bool ReliableCells::ShowsBothSigns(const Region& r) {
  bool positive = false, negative = false;
  for (double fy : {0.0, 0.5, 1.0})
    for (double fx : {0.0, 0.5, 1.0}) {
      const double px = r.left + fx * (r.right - r.left), py = r.top + fy * (r.bottom - r.top);
      std::int16_t error = 0;
      const double v = gap_.Evaluate(frame_.XAt(px, py), frame_.YAt(px, py), z_, scratch_, error);
      if (error != 0) continue;
      if (v == 0) return true;
      positive |= v > 0;
      negative |= v < 0;
      if (positive && negative) return true;
    }
  return false;
}

ReliableCells::Verdict ReliableCells::Decide(const Region& r, const BoxEnclosure& e, int depth) {
  if (e.defined == Definedness::Everywhere && e.continuous && ShowsBothSigns(r)) return Verdict::Proven;
  if (depth == SubpixelDepth) return Verdict::Undetermined;
  const double mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
  const Region parts[] = {
      {r.left, r.top, mx, my}, {mx, r.top, r.right, my}, {r.left, my, mx, r.bottom}, {mx, my, r.right, r.bottom}};
  Verdict verdict = Verdict::Clear;
  for (const Region& part : parts) {
    const BoxEnclosure pe = Enclose(part);
    if (pe.defined == Definedness::Nowhere || !pe.mayVanish) continue;
    const Verdict v = Decide(part, pe, depth + 1);
    if (v == Verdict::Proven) return v;
    if (v == Verdict::Undetermined) verdict = v;
  }
  return verdict;
}

template <class Leaf>
void ReliableCells::Split(const PixelArea& a, int size, Leaf& leaf, const std::atomic<bool>& stop) {
  if (stop.load(std::memory_order_relaxed)) return;
  const Region region{a.x0 - 0.5, a.y0 - 0.5, a.x1 + 0.5, a.y1 + 0.5};
  const BoxEnclosure e = Enclose(region);
  if (e.defined == Definedness::Nowhere || !e.mayVanish) return;
  if (a.x1 - a.x0 < size && a.y1 - a.y0 < size) return leaf(a, region, e);
  // Halves along each side longer than a pixel.
  const int mx = a.x0 + (a.x1 - a.x0) / 2, my = a.y0 + (a.y1 - a.y0) / 2;
  for (const PixelArea& part : {PixelArea{a.x0, a.y0, mx, my}, PixelArea{mx + 1, a.y0, a.x1, my},
                                PixelArea{a.x0, my + 1, mx, a.y1}, PixelArea{mx + 1, my + 1, a.x1, a.y1}})
    if (part.x0 <= part.x1 && part.y0 <= part.y1) Split(part, size, leaf, stop);
}

void ReliableCells::Classify(const PixelArea& area, std::vector<PixelMark>& out, const std::atomic<bool>& stop) {
  found_.clear();
  auto pixel = [&](const PixelArea& a, const Region& region, const BoxEnclosure& e) {
    const Verdict v = Decide(region, e, 0);
    if (v != Verdict::Clear)
      found_.push_back({a.x0, a.y0, v == Verdict::Proven ? PixelVerdict::Proven : PixelVerdict::Undetermined});
  };
  Split(area, 1, pixel, stop);
  std::sort(found_.begin(), found_.end(),
            [](const PixelMark& a, const PixelMark& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  out.insert(out.end(), found_.begin(), found_.end());
}

void ReliableCells::Outline(const PixelArea& area, int size, std::vector<PixelArea>& out,
                            const std::atomic<bool>& stop) {
  auto part = [&](const PixelArea& a, const Region&, const BoxEnclosure&) { out.push_back(a); };
  Split(area, size, part, stop);
}

}  // namespace curvella
