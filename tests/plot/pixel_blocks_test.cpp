/*
 * Checks how MergeIntoBlocks joins a list of coloured pixels into one-colour rectangles. The table
 * gives small pixel lists with the exact blocks expected, in order. A second test feeds a
 * two-coloured ring and checks coverage instead of exact blocks, since what matters there is that
 * no pixel is lost, doubled or added.
 */
#include "plot/pixel_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvella {
namespace {

struct BlockCase {
  const char* name;
  std::vector<ColouredPixel> pixels;
  // A block reads left, top, right, bottom, colour, with both corners included: pixels 3 to 5 of
  // row 1 give {3, 1, 5, 1, A}.
  std::vector<PixelBlock> blocks;
};

// GoogleTest finds this by argument lookup and prints the case name on failure instead of raw
// bytes.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class MergeBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(MergeBlocks, MergesRunsAndTheRowsBelowThem) {
  std::vector<PixelBlock> blocks = MergeIntoBlocks(GetParam().pixels);
  EXPECT_EQ(blocks, GetParam().blocks);
}

constexpr Colour A = 0x0000FF, B = 0x00FF00;

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeBlocks,
    ::testing::Values(
        BlockCase{"Nothing", {}, {}}, BlockCase{"OneRun", {{3, 1, A}, {4, 1, A}, {5, 1, A}}, {{3, 1, 5, 1, A}}},
        BlockCase{"ColoursSplitARun", {{3, 1, A}, {4, 1, B}, {5, 1, B}}, {{3, 1, 3, 1, A}, {4, 1, 5, 1, B}}},
        BlockCase{"GapSplitsARun", {{3, 1, A}, {5, 1, A}}, {{3, 1, 3, 1, A}, {5, 1, 5, 1, A}}},
        BlockCase{"Square", {{0, 0, A}, {1, 0, A}, {0, 1, A}, {1, 1, A}}, {{0, 0, 1, 1, A}}},
        BlockCase{"ColumnOverRows", {{2, 4, A}, {2, 5, A}, {2, 6, A}}, {{2, 4, 2, 6, A}}},
        BlockCase{"RowGapSplitsAColumn", {{2, 4, A}, {2, 6, A}}, {{2, 4, 2, 4, A}, {2, 6, 2, 6, A}}},
        // A wider run below starts its own block; the column above ends.
        BlockCase{"WiderRunBelow", {{2, 0, A}, {2, 1, A}, {3, 1, A}}, {{2, 0, 2, 0, A}, {2, 1, 3, 1, A}}},
        BlockCase{"Staircase", {{0, 0, A}, {1, 1, A}, {2, 2, A}}, {{0, 0, 0, 0, A}, {1, 1, 1, 1, A}, {2, 2, 2, 2, A}}},
        BlockCase{
            "TwoColumnsSideBySide", {{0, 0, A}, {5, 0, B}, {0, 1, A}, {5, 1, B}}, {{0, 0, 0, 1, A}, {5, 0, 5, 1, B}}}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST(MergeBlocks, EveryPixelIsCoveredOnce) {
  std::vector<ColouredPixel> ring;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // Squared distance from (20, 20). The ring reaches about 16 pixels out, so it stays inside
      // the 40 x 40 grid, and the colour change at 230 splits runs within it.
      const int d = (x - 20) * (x - 20) + (y - 20) * (y - 20);
      if (d > 200 && d < 260) ring.push_back({x, y, d < 230 ? A : B});
    }
  std::vector<int> covered(40 * 40, 0);
  const std::vector<PixelBlock> blocks = MergeIntoBlocks(ring);
  for (const PixelBlock& b : blocks)
    for (int y = b.top; y <= b.bottom; ++y)
      for (int x = b.left; x <= b.right; ++x) covered[y * 40 + x] += 1;
  for (const ColouredPixel& p : ring) EXPECT_EQ(covered[p.y * 40 + p.x], 1);
  // With each ring pixel already counted once, an equal total means no block covers a pixel
  // outside the ring.
  int total = 0;
  for (int c : covered) total += c;
  EXPECT_EQ(total, static_cast<int>(ring.size()));
  // One block per pixel would pass the checks above; this line demands real merging.
  EXPECT_LT(blocks.size(), ring.size());
}

}  // namespace
}  // namespace curvella
