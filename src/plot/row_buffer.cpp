/*
 * Gives both rows their full width once; clearing refills them without resizing.
 */
#include "plot/row_buffer.h"

namespace curvella {

RowBuffer::RowBuffer() {
  for (auto& row : rows_) row.assign(MaxColumn - MinColumn + 1, RowPoint{});
}

void RowBuffer::Clear() {
  for (auto& row : rows_) std::fill(row.begin(), row.end(), RowPoint{});
  read_ = 0;
}

}  // namespace curvella
