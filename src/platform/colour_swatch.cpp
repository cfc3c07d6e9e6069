/*
 * Paints a button as a filled, outlined box, white with a cross when crossed; the setters ask for
 * a repaint only when a value really changes.
 */
#include "platform/colour_swatch.h"

#include <QPainter>

#include "platform/qpainter_surface.h"

namespace curvella {

ColourSwatch::ColourSwatch(const QString& name, QWidget* parent) : QAbstractButton(parent) {
  setObjectName(name);
  setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::setColour(Colour colour) {
  if (colour_ == colour) return;
  colour_ = colour;
  update();
}

void ColourSwatch::setCrossed(bool crossed) {
  if (crossed_ == crossed) return;
  crossed_ = crossed;
  update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // A one-pixel outline reaches one pixel beyond its rectangle's width and height, so a 36x20 box
  // uses 35x19 to stay inside.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.fillRect(r, crossed_ ? QColor(Qt::white) : QColorOf(colour_));
  p.setPen(isEnabled() ? Qt::black : Qt::gray);
  p.drawRect(r);
  if (crossed_) {
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
  }
}

}  // namespace curvella
