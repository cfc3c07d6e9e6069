#pragma once
// One drawing area of a raster render: a picture like the screen's, or,
// for a transparent sheet, a picture with an alpha channel that only the
// drawing covers.
#include <QImage>
#include <QSize>
#include <memory>

#include "picture/drawing_record.h"
#include "platform/qpainter_surface.h"

namespace curvella {

class RenderArea {
 public:
  RenderArea(QSize size, bool transparent);
  // False when a picture of that size could not be made.
  bool IsActive() const { return painted_->IsActive(); }
  Surface& surface();
  // The finished picture; drawing ends with it.
  QImage Picture();

 private:
  QImage image_;  // the transparent picture, painted through painted_
  std::unique_ptr<QPainterSurface> painted_;
  std::unique_ptr<DrawingRecord> sheet_;
};

}  // namespace curvella
