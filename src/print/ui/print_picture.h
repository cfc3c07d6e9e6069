#pragma once
// What the printer prints: a picture of a size in screen pixels, drawn by
// the renderer onto whatever surface it is given, so a printer gets lines
// and text at its own resolution rather than a copy of screen pixels.
#include <QSize>
#include <functional>

namespace curvella {

class Surface;

struct PrintPicture {
  QSize size;
  std::function<void(Surface&)> draw;
};

}  // namespace curvella
