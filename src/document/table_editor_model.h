#pragma once
// The rules of the Coordinates Table window without its widgets: the rows
// a table's points show as, committing a typed cell, reading the grid back
// into points, and the tab-separated text of a block of grid cells.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/eq_slot.h"

namespace curvella {

inline constexpr const char* InvalidCellText = "Invalid coordinate value!";
inline constexpr const char* InvalidRowText = "Invalid Coordinate Value at row ";

// One data row of the grid: row number, X, Y.
using CoordRow = std::array<std::string, 3>;

// Row r (from 1) shows point r - 1.
std::vector<CoordRow> CoordRows(const std::vector<TablePoint>& points);

// The number in the cell after an edit (1.50 becomes 1.5); empty when the
// typed text is not a number.
std::optional<std::string> CommitCellText(std::string_view typed);

struct GridPoints {
  std::vector<TablePoint> Points;
  std::string Failure;  // empty when every row was read
};

// Every row is read before any point is returned, so a refused grid never
// leaves a table half replaced. A grid without rows cannot be stored.
GridPoints ReadCoordRows(const std::vector<CoordRow>& rows);

// Cell texts of rows r1..r2 and columns c1..c2 (bounds in either order),
// each followed by a tab, each row by CR LF.
std::string GridBlockText(int r1, int r2, int c1, int c2, const std::function<std::string(int row, int col)>& cell);

}  // namespace curvella
