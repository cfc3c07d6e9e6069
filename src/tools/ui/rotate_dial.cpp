/*
 * Paints an angle dial and turns clicks on it into whole degrees. Clicks and setAngle both store
 * the angle and schedule a repaint, but just a click emits anglePicked, so an owner can feed typed
 * angles in without a signal loop.
 */
#include "tools/ui/rotate_dial.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "tools/transform_matrix.h"
#include "view/mapping.h"

namespace curvella {

namespace {

// Sheet lengths of the dial at 38 pixels per centimetre.
constexpr double PixelsPerCm = 38;
constexpr double OuterRadius = 0.85 * PixelsPerCm;
constexpr double InnerRadius = 0.78 * PixelsPerCm;
constexpr double NeedleLength = 0.73 * PixelsPerCm;
constexpr int Margin = 22;  // room for the labels

}  // namespace

RotateDial::RotateDial(QWidget* parent) : QWidget(parent) {
  // The radius is 0.85 * 38 = 32.3 pixels, so the side is 2 * (32.3 + 22) = 108.6, cut to 108.
  const int side = static_cast<int>(2 * (OuterRadius + Margin));
  setFixedSize(side, side);
}

QPointF RotateDial::centre() const { return {width() / 2.0, height() / 2.0}; }

void RotateDial::setAngle(double degrees) {
  degrees_ = degrees;
  update();
}

void RotateDial::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = centre();
  p.setPen(QPen(Qt::red, 1));
  p.drawEllipse(c, OuterRadius, OuterRadius);
  p.drawEllipse(c, InnerRadius, InnerRadius);
  p.setPen(Qt::black);
  const char* labels[4] = {"0", "90", "180", "270"};
  for (int i = 0; i < 4; ++i) {
    const double a = i * StoredPi / 2;
    // Widget y grows downwards, so the sine is negated to make angles run anticlockwise: 90
    // degrees gives (0, -1), the top.
    const QPointF dir(std::cos(a), -std::sin(a));
    p.drawLine(c + dir * (InnerRadius - 4), c + dir * OuterRadius);
    const QPointF at = c + dir * (OuterRadius + Margin / 2.0);
    p.drawText(QRectF(at.x() - 15, at.y() - 8, 30, 16), Qt::AlignCenter, QString::fromLatin1(labels[i]));
  }
  // No range is imposed here, since sine and cosine repeat: 450 degrees draws the same needle as
  // 90.
  const double theta = degrees_ * StoredPi / 180;
  p.setPen(QPen(Qt::red, 2));
  p.drawLine(c, c + QPointF(NeedleLength * std::cos(theta), -NeedleLength * std::sin(theta)));
}

void RotateDial::mousePressEvent(QMouseEvent* event) {
  const QPointF c = centre();
  const QPointF at = event->position();
  // Only clicks inside the outer circle's bounding square count.
  if (std::fabs(at.x() - c.x()) > OuterRadius || std::fabs(at.y() - c.y()) > OuterRadius) return;
  const int degrees = DialAngleDegrees(at.x(), at.y(), c.x(), c.y());
  // The angle is stored before the signal goes out, so a slot that calls angle() gets the new
  // value.
  setAngle(degrees);
  emit anglePicked(degrees);
}

}  // namespace curvella
