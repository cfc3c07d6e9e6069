/*
 * Paints a surface kept apart from the widget. ApplySize alone replaces it, hooks the new one up,
 * then reports the lost picture before the new size.
 */
#include "app/window/draw_box.h"

#include <QPainter>

namespace curvella {

DrawBox::DrawBox(const QString& name, QWidget* parent)
    : QWidget(parent), surface_(std::make_unique<QPainterSurface>(QSize(600, 400))) {
  setObjectName(name);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  WatchClears();
}

void DrawBox::WatchClears() {
  surface_->SetClearedHook([this] { emit cleared(); });
}

void DrawBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, surface_->Composite());
}

void DrawBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!held_) ApplySize();
}

void DrawBox::holdSurface(bool hold) {
  // A hidden area learns its size only when shown: take it now, before
  // a pass starts painting.
  if (hold) ApplySize();
  held_ = hold;
  if (!held_) ApplySize();
}

void DrawBox::ApplySize() {
  // An empty size, such as 0 by 400, keeps the surface there is.
  if (size() == QSize(surface_->Width(), surface_->Height()) || size().isEmpty()) return;
  surface_ = std::make_unique<QPainterSurface>(size());
  // The hook belongs to the old surface; without this, later clears would go unreported.
  WatchClears();
  emit cleared();
  emit resized();
}

}  // namespace curvella
