/*
 * Converts table points to grid rows of text and back, normalises single typed cells and builds
 * the text of a cell block. Numbers are read strictly and written in one general form in both
 * directions.
 */
#include "document/table_editor_model.h"

#include <algorithm>

#include "base/numbers.h"

namespace curvella {

std::vector<CoordRow> CoordRows(const std::vector<TablePoint>& points) {
  std::vector<CoordRow> rows;
  rows.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    rows.push_back({std::to_string(i + 1), GeneralNumberText(points[i].x), GeneralNumberText(points[i].y)});
  return rows;
}

std::optional<std::string> CommitCellText(std::string_view typed) {
  const auto v = ReadStrict(typed);
  if (!v) return std::nullopt;
  return GeneralNumberText(*v);
}

GridPoints ReadCoordRows(const std::vector<CoordRow>& rows) {
  GridPoints out;
  if (rows.empty()) {
    out.Failure = InvalidRowText;
    return out;
  }
  out.Points.reserve(rows.size());
  for (const CoordRow& row : rows) {
    const auto x = ReadStrict(row[1]);
    const auto y = ReadStrict(row[2]);
    if (!x || !y) {
      // Points read so far are dropped, and the message ends with the row's own label, as in row
      // 3.
      out.Points.clear();
      out.Failure = InvalidRowText + row[0];
      return out;
    }
    out.Points.push_back({*x, *y});
  }
  return out;
}

std::string GridBlockText(int r1, int r2, int c1, int c2, const std::function<std::string(int row, int col)>& cell) {
  // Swapping the bounds lets a block be given from any corner; both ends are included.
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
  std::string text;
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) text += cell(r, c) + '\t';
    text += "\r\n";
  }
  return text;
}

}  // namespace curvella
