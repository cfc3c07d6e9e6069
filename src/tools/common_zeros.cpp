#include "tools/common_zeros.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace curvella {

namespace {

constexpr int NewtonSteps = 40;
constexpr double Epsilon = std::numeric_limits<double>::epsilon();
// Two curves that touch run through a few cells together on either side.
constexpr std::size_t MaxTouchCells = 32;
// Points nearer than this part of the view are one.
constexpr double SamePoint = 1e-9;

struct Point {
  double x, y;
};

using Segment = std::array<Point, 2>;

// The zero line of one grid cell as marching squares draws it: up to two
// segments between the crossings of the cell's edges.
std::vector<Segment> CellSegments(const ZeroGrid& g, int i, int j) {
  const double x0 = g.X(i), x1 = g.X(i + 1), y0 = g.Y(j), y1 = g.Y(j + 1);
  const std::array<Point, 4> corner{{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
  const std::array<double, 4> v{g.At(i, j), g.At(i + 1, j), g.At(i + 1, j + 1), g.At(i, j + 1)};
  for (double value : v)
    if (!std::isfinite(value)) return {};
  std::vector<Point> crossings;
  for (int e = 0; e < 4; ++e) {
    const double a = v[e], b = v[(e + 1) % 4];
    if ((a < 0) == (b < 0)) continue;
    const double t = a / (a - b);
    const Point& p = corner[e];
    const Point& q = corner[(e + 1) % 4];
    crossings.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
  }
  std::vector<Segment> segments;
  for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) segments.push_back({crossings[k], crossings[k + 1]});
  return segments;
}

std::optional<Point> Crossing(const Segment& s, const Segment& t) {
  const double dx1 = s[1].x - s[0].x, dy1 = s[1].y - s[0].y;
  const double dx2 = t[1].x - t[0].x, dy2 = t[1].y - t[0].y;
  const double det = dx1 * dy2 - dy1 * dx2;
  if (det == 0) return std::nullopt;
  const double ex = t[0].x - s[0].x, ey = t[0].y - s[0].y;
  const double u = (ex * dy2 - ey * dx2) / det, w = (ex * dy1 - ey * dx1) / det;
  // A little beyond the ends: two lines meeting on a cell's edge.
  constexpr double slack = 1e-6;
  if (u < -slack || u > 1 + slack || w < -slack || w > 1 + slack) return std::nullopt;
  return Point{s[0].x + u * dx1, s[0].y + u * dy1};
}

struct Polished {
  Point at;
  bool wellPosed;  // the Jacobian far from singular
  bool settled;    // the steps shrank to the last digits
};

// Newton's method with the Jacobian from central differences.
std::optional<Polished> Newton(const PlaneFunction& f, const PlaneFunction& g, Point p, double hx, double hy) {
  bool wellPosed = false;
  for (int k = 0; k < NewtonSteps; ++k) {
    const double fv = f(p.x, p.y), gv = g(p.x, p.y);
    if (!std::isfinite(fv) || !std::isfinite(gv)) return std::nullopt;
    const double fx = (f(p.x + hx, p.y) - f(p.x - hx, p.y)) / (2 * hx);
    const double fy = (f(p.x, p.y + hy) - f(p.x, p.y - hy)) / (2 * hy);
    const double gx = (g(p.x + hx, p.y) - g(p.x - hx, p.y)) / (2 * hx);
    const double gy = (g(p.x, p.y + hy) - g(p.x, p.y - hy)) / (2 * hy);
    const double det = fx * gy - fy * gx;
    if (!std::isfinite(det) || det == 0) return std::nullopt;
    wellPosed = std::fabs(det) > 1e-6 * std::hypot(fx, fy) * std::hypot(gx, gy);
    if (fv == 0 && gv == 0) return Polished{p, wellPosed, true};
    const double dx = (fv * gy - gv * fy) / det, dy = (gv * fx - fv * gx) / det;
    // Steps this small only wander among the last digits.
    const bool settled = std::fabs(dx) <= 4 * Epsilon * std::fmax(std::fabs(p.x), 1e3 * hx) &&
                         std::fabs(dy) <= 4 * Epsilon * std::fmax(std::fabs(p.y), 1e3 * hy);
    p = {p.x - dx, p.y - dy};
    if (settled) return Polished{p, wellPosed, true};
  }
  return Polished{p, wellPosed, false};
}

// A power of ten about the square root of the rounding of the point's
// coordinates.
double TouchGrid(Point p, double span) {
  const double scale = std::fmax(std::fmax(std::fabs(p.x), std::fabs(p.y)), 1e-3 * span);
  return std::pow(10.0, std::ceil(std::log10(std::sqrt(Epsilon) * scale)));
}

// The point of segment s nearest p.
Point Nearest(const Segment& s, Point p) {
  const double dx = s[1].x - s[0].x, dy = s[1].y - s[0].y, length = dx * dx + dy * dy;
  const double u = length > 0 ? std::clamp(((p.x - s[0].x) * dx + (p.y - s[0].y) * dy) / length, 0.0, 1.0) : 0;
  return {s[0].x + u * dx, s[0].y + u * dy};
}

// Half way between the two segments where they come closest.
Point Between(const Segment& s, const Segment& t) {
  Point best{};
  double bestDistance = std::numeric_limits<double>::infinity();
  auto look = [&](Point a, Point b) {
    const double d = std::hypot(a.x - b.x, a.y - b.y);
    if (d < bestDistance) bestDistance = d, best = {(a.x + b.x) / 2, (a.y + b.y) / 2};
  };
  for (const Point& p : s) look(p, Nearest(t, p));
  for (const Point& p : t) look(Nearest(s, p), p);
  return best;
}

// Where the zero lines cross in a cell, and, in the cells both pass
// through without crossing, where they come closest: there two curves may
// touch.
struct Seeds {
  std::vector<Point> crossings;
  std::vector<Point> near;
};

Seeds FindSeeds(const ZeroGrid& fGrid, const ZeroGrid& gGrid) {
  Seeds seeds;
  for (int j = 0; j < fGrid.rows; ++j)
    for (int i = 0; i < fGrid.columns; ++i) {
      const auto fs = CellSegments(fGrid, i, j);
      if (fs.empty()) continue;
      const auto gs = CellSegments(gGrid, i, j);
      const std::size_t before = seeds.crossings.size();
      for (const Segment& t : gs)
        for (const Segment& s : fs)
          if (const auto c = Crossing(s, t)) seeds.crossings.push_back(*c);
      if (seeds.crossings.size() == before && !gs.empty()) seeds.near.push_back(Between(fs.front(), gs.front()));
    }
  return seeds;
}

}  // namespace

ZeroGrid SampleGrid(const PlaneFunction& f, const VisibleRange& view, int columns, int rows) {
  ZeroGrid g{view.xMin, view.xMax, view.yMin, view.yMax, columns, rows, {}};
  g.values.reserve(static_cast<std::size_t>(columns + 1) * (rows + 1));
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= columns; ++i) g.values.push_back(f(g.X(i), g.Y(j)));
  return g;
}

ZeroGrid PartialGrid(const ZeroGrid& g, int variable) {
  ZeroGrid d = g;
  const bool alongX = variable == 1;
  const int n = alongX ? g.columns : g.rows;
  const double step = (alongX ? g.xMax - g.xMin : g.yMax - g.yMin) / n;
  for (int j = 0; j <= g.rows; ++j)
    for (int i = 0; i <= g.columns; ++i) {
      const int k = alongX ? i : j;
      const int before = std::max(k - 1, 0), after = std::min(k + 1, n);
      const double a = alongX ? g.At(before, j) : g.At(i, before);
      const double b = alongX ? g.At(after, j) : g.At(i, after);
      d.values[static_cast<std::size_t>(j) * (g.columns + 1) + i] = (b - a) / ((after - before) * step);
    }
  return d;
}

std::vector<CommonZero> FindCommonZeros(const PlaneFunction& f, const ZeroGrid& fGrid, const PlaneFunction& g,
                                        const ZeroGrid& gGrid, const std::function<bool(double, double)>& holds) {
  const double spanX = fGrid.xMax - fGrid.xMin, spanY = fGrid.yMax - fGrid.yMin;
  std::vector<CommonZero> found;
  Seeds seeds = FindSeeds(fGrid, gGrid);
  // Lines that run together along many cells lie on each other, or close
  // beside each other, rather than touch at a point.
  if (seeds.near.size() <= MaxTouchCells)
    seeds.crossings.insert(seeds.crossings.end(), seeds.near.begin(), seeds.near.end());
  for (const Point& seed : seeds.crossings) {
    const auto p = Newton(f, g, seed, 1e-7 * spanX, 1e-7 * spanY);
    if (!p) continue;
    // Where the lines touch, Newton's method creeps up on the point and the
    // equations fix only about half its digits: those are kept.
    const double grid = p->wellPosed ? 0 : TouchGrid(p->at, std::fmax(spanX, spanY));
    const Point at = p->wellPosed ? p->at : Point{std::round(p->at.x / grid) * grid, std::round(p->at.y / grid) * grid};
    if (!(at.x >= fGrid.xMin && at.x <= fGrid.xMax && at.y >= fGrid.yMin && at.y <= fGrid.yMax)) continue;
    if (!holds(p->at.x, p->at.y)) continue;
    const auto same = std::find_if(found.begin(), found.end(), [&](const CommonZero& z) {
      return std::fabs(z.x - at.x) <= std::fmax(SamePoint * spanX, grid) &&
             std::fabs(z.y - at.y) <= std::fmax(SamePoint * spanY, grid);
    });
    if (same == found.end()) found.push_back({at.x, at.y, p->wellPosed && p->settled});
  }
  return found;
}

}  // namespace curvella
