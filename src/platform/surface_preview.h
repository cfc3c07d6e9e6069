#pragma once
// A preview area of a dialog: a drawing surface of fixed size that the
// shared renderers paint on, shown as a picture.
#include <QLabel>
#include <memory>

#include "platform/qpainter_surface.h"

namespace curvella {

class SurfacePreview : public QLabel {
  Q_OBJECT
 public:
  SurfacePreview(const QString& name, QSize size, QWidget* parent = nullptr);

  Surface& surface() { return *surface_; }
  // A new, white surface of another size.
  void setSurfaceSize(QSize size);
  // Shows what was drawn.
  void refresh();

 private:
  std::unique_ptr<QPainterSurface> surface_;
};

}  // namespace curvella
