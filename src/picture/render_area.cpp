/*
 * Sends an opaque render straight to a surface, and records a transparent one to replay it onto an
 * alpha picture when the result is asked for.
 */
#include "picture/render_area.h"

namespace curvella {

RenderArea::RenderArea(QSize size, bool transparent) {
  if (!transparent) {
    painted_ = std::make_unique<QPainterSurface>(size);
    return;
  }
  image_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
  image_.fill(Qt::transparent);
  painted_ = std::make_unique<QPainterSurface>(image_);
  sheet_ = std::make_unique<DrawingRecord>(*painted_, Clearing::LeavesNothing);
}

Surface& RenderArea::surface() {
  if (sheet_) return *sheet_;
  return *painted_;
}

QImage RenderArea::Picture() {
  if (!sheet_) return painted_->TakeComposite();
  sheet_->PaintOnto(*painted_);
  // A QImage copied while a painter is active on it is copied in full.
  painted_->Finish();
  return image_;
}

}  // namespace curvella
