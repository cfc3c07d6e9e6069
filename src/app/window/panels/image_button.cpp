/*
 * Paints one of three pictures over the whole button and turns pointer events into signals that
 * carry the button's index. The events never change the look themselves; whoever receives the
 * signals must answer with setLook.
 */
#include "app/window/panels/image_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace curvella {

ImageButton::ImageButton(int index, QSize size, QWidget* parent) : QAbstractButton(parent), index_(index), size_(size) {
  setFixedSize(size);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void ImageButton::setPicture(ButtonLook look, const QPixmap& picture) {
  pictures_[static_cast<int>(look)] = picture;
  // Only the picture now showing needs a repaint.
  if (look == look_) update();
}

void ImageButton::setLook(ButtonLook look) {
  // Owners may set looks on all buttons after each event; an unchanged one costs no repaint.
  if (look_ == look) return;
  look_ = look;
  update();
}

void ImageButton::paintEvent(QPaintEvent*) {
  const QPixmap& picture = pictures_[static_cast<int>(look_)];
  if (picture.isNull()) return;
  QPainter p(this);
  p.drawPixmap(rect(), picture);
}

void ImageButton::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  emit hovered(index_);
}

void ImageButton::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  emit left(index_);
}

void ImageButton::mouseMoveEvent(QMouseEvent* event) {
  QAbstractButton::mouseMoveEvent(event);
  // Kept here: passed on, the row under the button would restore the look.
  event->accept();
  emit hovered(index_);
}

void ImageButton::mousePressEvent(QMouseEvent* event) {
  QAbstractButton::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit pressedDown(index_);
}

void ImageButton::mouseReleaseEvent(QMouseEvent* event) {
  // Sent before the base class emits clicked, so the look is settled before the command runs.
  if (event->button() == Qt::LeftButton) emit released(index_);
  QAbstractButton::mouseReleaseEvent(event);
}

}  // namespace curvella
