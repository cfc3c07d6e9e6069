#pragma once
// Pixels of one colour merged into rectangles: runs of neighbours in a row,
// and runs over the same columns in the rows below, so that a curve reaches
// a vector picture as a few filled rectangles rather than one per pixel.
#include <vector>

#include "base/colour.h"

namespace curvella {

struct ColouredPixel {
  int x, y;
  Colour colour;
};

// left..right, top..bottom, both ends included.
struct PixelBlock {
  int left, top, right, bottom;
  Colour colour;
  bool operator==(const PixelBlock&) const = default;
};

// pixels in row order (y, then x), each at most once.
std::vector<PixelBlock> MergeIntoBlocks(const std::vector<ColouredPixel>& pixels);

// Halfway to white: the colour of pixels a curve may pass through but that
// could not be proven.
constexpr Colour LighterTint(Colour c) {
  return MakeColour(RedOf(c) + (255 - RedOf(c)) / 2, GreenOf(c) + (255 - GreenOf(c)) / 2,
                    BlueOf(c) + (255 - BlueOf(c)) / 2);
}

}  // namespace curvella
