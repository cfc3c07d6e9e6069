/*
 * Keeps a paintable surface and the label's picture in step: painting changes only the surface
 * until refresh copies it into the pixmap.
 */
#include "platform/surface_preview.h"

#include <QPixmap>

namespace curvella {

SurfacePreview::SurfacePreview(const QString& name, QSize size, QWidget* parent) : QLabel(parent) {
  setObjectName(name);
  setSurfaceSize(size);
}

void SurfacePreview::setSurfaceSize(QSize size) {
  // Replaces the old surface, so references taken earlier from surface() end here.
  surface_ = std::make_unique<QPainterSurface>(size);
  setFixedSize(size);
  refresh();
}

void SurfacePreview::refresh() { setPixmap(QPixmap::fromImage(surface_->Composite())); }

}  // namespace curvella
