#pragma once
// The colour of one pixel of a picture, as the surfaces take colours.
#include <QImage>

#include "base/colour.h"

namespace curvella::testing {

inline Colour PixelAt(const QImage& image, double x, double y) {
  const QRgb p = image.pixel(static_cast<int>(x), static_cast<int>(y));
  return MakeColour(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace curvella::testing
