#pragma once
// A drawing area (DrawBox, DrawBox3D): shows its surface's picture with
// the overlay. A resize gives it a fresh surface of the new size; the
// window then redraws the axes.
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/qpainter_surface.h"

namespace curvella {

class DrawBox : public QWidget {
  Q_OBJECT
 public:
  explicit DrawBox(const QString& name, QWidget* parent = nullptr);

  QPainterSurface& surface() { return *surface_; }
  // Mouse moves are ignored while this says a drawing runs.
  void setBusyCheck(std::function<bool()> busy) { busy_ = std::move(busy); }
  // While held, a resize keeps the surface (a pass is painting on it); the
  // new size takes effect on release.
  void holdSurface(bool hold);

 signals:
  void resized();
  void pointerMoved(QPoint pos);
  void contextRequested(QPoint globalPos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::unique_ptr<QPainterSurface> surface_;
  std::function<bool()> busy_;
  bool held_ = false;
  void ApplySize();
};

}  // namespace curvella
