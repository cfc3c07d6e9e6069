#pragma once
// The points earlier scan lines left unjoined, in list order, with a
// nearest-point search that stays fast when a curve has many roots: a grid
// of cells narrows the search, and the answer is the one a walk over the
// whole list gives (nearest by Euclidean distance, ties to the earliest).
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace curvella {

struct Candidate {
  float x = 0;
  float y = 0;
};

class CandidateList {
 public:
  // cellSize: the grid pitch in world units, e.g. a fraction of the view.
  explicit CandidateList(double cellSize);

  void Clear();
  bool Empty() const { return live_ == 0; }
  std::size_t Size() const { return live_; }
  void Append(Candidate c);

  struct Found {
    std::size_t id;
    Candidate point;
    double distance;
  };
  // The nearest candidate to (x, y); empty when the list is empty.
  std::optional<Found> Nearest(double x, double y) const;
  void Remove(std::size_t id);

  // Walks the whole list; the reference the grid search must agree with.
  std::optional<Found> NearestByWalk(double x, double y) const;

 private:
  using CellKey = std::int64_t;
  CellKey KeyOf(std::int64_t cx, std::int64_t cy) const { return (cx << 32) ^ (cy & 0xffffffff); }
  std::int64_t CellOf(double v) const;
  static double Distance(const Candidate& c, double x, double y);
  // Keeps the better of best and candidate id: nearer, or as near and earlier.
  void Consider(std::optional<Found>& best, std::size_t id, double x, double y) const;

  double cellSize_;
  std::vector<Candidate> points_;  // by id, in list order
  std::vector<bool> removed_;
  std::unordered_map<CellKey, std::vector<std::size_t>> cells_;
  std::size_t live_ = 0;
  std::int64_t minCx_ = 0, maxCx_ = -1, minCy_ = 0, maxCy_ = -1;
};

}  // namespace curvella
