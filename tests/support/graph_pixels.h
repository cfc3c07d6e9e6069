#pragma once
// The pixels of a picture painted in a graph's colour, and in its lighter
// tint: what the Reliable method proved, and what it left undetermined.
#include <QColor>
#include <QImage>

#include <set>
#include <utility>

#include "plot/pixel_blocks.h"

namespace curvella::testing {

using Pixel = std::pair<int, int>;

struct GraphPixels {
  std::set<Pixel> proven, undetermined;
  bool Empty() const { return proven.empty() && undetermined.empty(); }
};

inline GraphPixels GraphPixelsOf(const QImage& image, Colour colour) {
  const Colour t = LighterTint(colour);
  const QColor proven(RedOf(colour), GreenOf(colour), BlueOf(colour)), tint(RedOf(t), GreenOf(t), BlueOf(t));
  GraphPixels g;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c == proven) g.proven.insert({x, y});
      if (c == tint) g.undetermined.insert({x, y});
    }
  return g;
}

}  // namespace curvella::testing
