#pragma once
// Points where two functions of x and y vanish together, as where two
// implicit curves cross or touch: seeds where their zero lines cross or
// come closest on a grid over the view, each polished by Newton's method in
// both variables.
#include <functional>
#include <vector>

#include "view/mapping.h"

namespace curvella {

// f(x, y), NaN where it fails.
using PlaneFunction = std::function<double(double, double)>;

// Values of a function at the nodes of a grid over the view's x and y.
struct ZeroGrid {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  int columns = 0, rows = 0;   // cells
  std::vector<double> values;  // (columns + 1) * (rows + 1), row by row
  double At(int i, int j) const { return values[static_cast<std::size_t>(j) * (columns + 1) + i]; }
  double X(int i) const { return i == columns ? xMax : xMin + (xMax - xMin) * i / columns; }
  double Y(int j) const { return j == rows ? yMax : yMin + (yMax - yMin) * j / rows; }
};

ZeroGrid SampleGrid(const PlaneFunction& f, const VisibleRange& view, int columns, int rows);

// The grid of the partial derivative along x (variable 1) or y (2), by
// differences of neighbouring nodes.
ZeroGrid PartialGrid(const ZeroGrid& g, int variable);

struct CommonZero {
  double x, y;
  // The two zero lines cross at an angle and Newton's method settled:
  // the point is good to the last digits.
  bool exact;
};

// Where f and g both vanish inside the grid's rectangle, each once. holds
// decides whether a converged point is kept.
std::vector<CommonZero> FindCommonZeros(const PlaneFunction& f, const ZeroGrid& fGrid, const PlaneFunction& g,
                                        const ZeroGrid& gGrid, const std::function<bool(double, double)>& holds);

}  // namespace curvella
