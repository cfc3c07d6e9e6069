#pragma once
// A drawing area (DrawBox, DrawBox3D): shows its surface's picture with
// the overlay. A resize gives it a fresh surface of the new size; the
// window then redraws the axes. The pointer handling is attached from
// outside (PointerBridge).
#include <QWidget>
#include <memory>

#include "platform/qpainter_surface.h"

namespace curvella {

class DrawBox : public QWidget {
  Q_OBJECT
 public:
  explicit DrawBox(const QString& name, QWidget* parent = nullptr);

  QPainterSurface& surface() { return *surface_; }
  // While held, a resize keeps the surface (a pass is painting on it); the
  // new size takes effect on release.
  void holdSurface(bool hold);

 signals:
  void resized();
  // The picture was cleared or replaced by a fresh one of a new size: the
  // graphs drawn on it are gone.
  void cleared();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::unique_ptr<QPainterSurface> surface_;
  bool held_ = false;
  void ApplySize();
  void WatchClears();
};

}  // namespace curvella
