#include "plot/pixel_blocks.h"

#include <cstddef>

namespace curvella {

std::vector<PixelBlock> MergeIntoBlocks(const std::vector<ColouredPixel>& pixels) {
  std::vector<PixelBlock> done, open, row;
  std::size_t i = 0;
  while (i < pixels.size()) {
    const int y = pixels[i].y;
    row.clear();
    for (; i < pixels.size() && pixels[i].y == y; ++i) {
      const ColouredPixel& p = pixels[i];
      PixelBlock* last = row.empty() ? nullptr : &row.back();
      if (last && last->right + 1 == p.x && last->colour == p.colour)
        last->right = p.x;
      else
        row.push_back({p.x, y, p.x, y, p.colour});
    }
    // Both lists run left to right without overlaps: a block open from the
    // row above goes on where a run covers exactly its columns.
    std::size_t k = 0;
    for (PixelBlock& run : row) {
      while (k < open.size() && open[k].left < run.left) done.push_back(open[k++]);
      if (k < open.size() && open[k].bottom + 1 == y && open[k].left == run.left && open[k].right == run.right &&
          open[k].colour == run.colour)
        run.top = open[k++].top;
    }
    for (; k < open.size(); ++k) done.push_back(open[k]);
    open.swap(row);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

}  // namespace curvella
