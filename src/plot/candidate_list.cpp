/*
 * Stores points by id and finds the nearest one through a hash of grid cells. Append files an id
 * under its cell and widens the bounds of used cells; Remove takes the id out of the cell but
 * leaves the point in place, so later ids keep their meaning. Nearest searches square rings
 * outwards from the query's cell and falls back to a full walk when the grid is too sparse to pay
 * off.
 */
#include "plot/candidate_list.h"

#include <algorithm>
#include <cmath>

namespace curvella {

// CellOf divides by the pitch, so zero, negative, infinite or NaN sizes become 1.
CandidateList::CandidateList(double cellSize) : cellSize_(cellSize > 0 && std::isfinite(cellSize) ? cellSize : 1) {}

void CandidateList::Clear() {
  points_.clear();
  removed_.clear();
  cells_.clear();
  live_ = 0;
  minCx_ = minCy_ = 0;
  // A maximum below the minimum marks the bounds as unset, which Append tests for.
  maxCx_ = maxCy_ = -1;
}

std::int64_t CandidateList::CellOf(double v) const {
  // Floor, not truncation, keeps cells equally wide around zero: with pitch 0.5, -0.2 falls in
  // cell -1 and 0.2 in cell 0. The clamp also keeps indices within the 32 bits KeyOf gives each.
  const double c = std::floor(v / cellSize_);
  // Far-off points share the outermost cells; the search still sees them.
  return static_cast<std::int64_t>(std::clamp(c, -1e9, 1e9));
}

void CandidateList::Append(Candidate c) {
  const std::size_t id = points_.size();
  points_.push_back(c);
  removed_.push_back(false);
  const std::int64_t cx = CellOf(c.x), cy = CellOf(c.y);
  cells_[KeyOf(cx, cy)].push_back(id);
  // Only the first point after a clear sets the bounds. Removing points never shrinks them, so
  // they may be wider than needed but still cover every live point.
  if (live_ == 0 && maxCx_ < minCx_) {
    minCx_ = maxCx_ = cx;
    minCy_ = maxCy_ = cy;
  } else {
    minCx_ = std::min(minCx_, cx), maxCx_ = std::max(maxCx_, cx);
    minCy_ = std::min(minCy_, cy), maxCy_ = std::max(maxCy_, cy);
  }
  ++live_;
}

void CandidateList::Remove(std::size_t id) {
  // A repeated removal must not lower live_ twice.
  if (id >= points_.size() || removed_[id]) return;
  removed_[id] = true;
  auto& cell = cells_[KeyOf(CellOf(points_[id].x), CellOf(points_[id].y))];
  std::erase(cell, id);
  --live_;
}

double CandidateList::Distance(const Candidate& c, double x, double y) {
  const double dx = c.x - x, dy = c.y - y;
  return std::sqrt(dx * dx + dy * dy);
}

void CandidateList::Consider(std::optional<Found>& best, std::size_t id, double x, double y) const {
  const double d = Distance(points_[id], x, y);
  // Cells are not visited in list order, so the id decides ties explicitly.
  if (!best || d < best->distance || (d == best->distance && id < best->id)) best = Found{id, points_[id], d};
}

std::optional<CandidateList::Found> CandidateList::NearestByWalk(double x, double y) const {
  std::optional<Found> best;
  for (std::size_t id = 0; id < points_.size(); ++id)
    if (!removed_[id]) Consider(best, id, x, y);
  return best;
}

std::optional<CandidateList::Found> CandidateList::Nearest(double x, double y) const {
  if (live_ == 0) return std::nullopt;
  std::optional<Found> best;
  const std::int64_t px = CellOf(x), py = CellOf(y);
  // Rings of cells around the point's cell; everything beyond ring r lies
  // at least r cells away, so once the best is nearer than that, stop.
  const std::int64_t maxRing = std::max({px - minCx_, maxCx_ - px, py - minCy_, maxCy_ - py, std::int64_t{0}});
  for (std::int64_t r = 0; r <= maxRing; ++r) {
    // Rings up to r - 1 are done, so what remains is at least r - 1 cells away. With pitch 1 and a
    // best of 1.5, ring 2 is still searched (1.5 is not below 1) and ring 3 is not. The tiny
    // factor allows for rounding, and equal distances go on so that an earlier id can win.
    if (best && best->distance < static_cast<double>(r - 1) * cellSize_ * (1 - 1e-12)) break;
    for (std::int64_t cx = px - r; cx <= px + r; ++cx) {
      const bool edgeColumn = cx == px - r || cx == px + r;
      // Only the ring's border is visited: the two edge columns in full, the others at top and
      // bottom. For r = 2 that is 2 * 5 + 3 * 2 = 16 cells.
      for (std::int64_t cy = py - r; cy <= py + r; cy += edgeColumn ? 1 : 2 * std::max<std::int64_t>(r, 1)) {
        const auto it = cells_.find(KeyOf(cx, cy));
        if (it == cells_.end()) continue;
        for (std::size_t id : it->second) Consider(best, id, x, y);
      }
    }
    // Ends the search through mostly empty cells: with 10 live points the limit is 104, so ring 5,
    // with 11 * 11 = 121 cells covered, switches to the walk.
    if (r > 4 && static_cast<std::size_t>((2 * r + 1) * (2 * r + 1)) > 4 * live_ + 64) return NearestByWalk(x, y);
  }
  return best;
}

}  // namespace curvella
