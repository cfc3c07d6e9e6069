#pragma once
// Two rows of projected mesh points: the previous grid row (read) and the
// row being sampled (write). Columns are 1/100 of a y division apart.
#include <array>
#include <vector>

#include "base/no_point.h"

namespace curvella {

struct RowPoint {
  double h = NoPoint;  // projected, before division by the zoom
  double v = 0;
  bool Present() const { return h != NoPoint; }
};

class RowBuffer {
 public:
  static constexpr int MinColumn = -2000;
  static constexpr int MaxColumn = 4000;

  RowBuffer();
  void Clear();
  void Swap() { read_ = 1 - read_; }
  static bool Holds(long long column) { return column >= MinColumn && column <= MaxColumn; }
  RowPoint& Read(int column) { return rows_[read_][column - MinColumn]; }
  RowPoint& Write(int column) { return rows_[1 - read_][column - MinColumn]; }

 private:
  std::array<std::vector<RowPoint>, 2> rows_;
  int read_ = 0;
};

// What RenderPoint3D keeps between samples.
struct Render3DState {
  RowBuffer rows;
  double prevX = NoPoint;  // transformed x of the last valid sample of the row
  double prevH = 0, prevV = 0;
};

}  // namespace curvella
