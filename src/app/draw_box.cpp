/*
 * Shows a surface's composite picture in a widget and passes pointer moves and right-button
 * releases on as signals. A new widget size replaces the surface at once, or on release while it
 * is held.
 */
#include "app/draw_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace curvella {

DrawBox::DrawBox(const QString& name, QWidget* parent)
    : QWidget(parent), surface_(std::make_unique<QPainterSurface>(QSize(600, 400))) {
  setObjectName(name);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_->Composite());
}

void DrawBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  wanted_ = event->size();
  if (!held_) ApplySize();
}

void DrawBox::holdSurface(bool hold) {
  held_ = hold;
  if (!held_) ApplySize();
}

void DrawBox::ApplySize() {
  // An empty or unchanged size keeps the surface, so releasing a hold emits resized() only when
  // the size really differs.
  if (wanted_ == QSize(surface_->Width(), surface_->Height()) || wanted_.isEmpty()) return;
  surface_ = std::make_unique<QPainterSurface>(wanted_);
  emit resized();
}

void DrawBox::mouseMoveEvent(QMouseEvent* event) {
  if (busy_ && busy_()) return;
  emit pointerMoved(event->position().toPoint());
}

void DrawBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) emit contextRequested(event->globalPosition().toPoint());
}

}  // namespace curvella
