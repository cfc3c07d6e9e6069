/*
 * Computes the centred window rectangle in whole pixels.
 */
#include "print/preview_window_rect.h"

namespace curvella {

ScreenRect PreviewNormalRect(const ScreenRect& available) {
  // 1920 x 1040 free at (0, 0) gives 1536 x 832 at (192, 104).
  const int width = available.width * 4 / 5, height = available.height * 4 / 5;
  return {available.left + (available.width - width) / 2, available.top + (available.height - height) / 2, width,
          height};
}

}  // namespace curvella
