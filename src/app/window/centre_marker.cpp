/*
 * Shows a marker that alternates between two colours on a timer and then hides itself. Blink
 * restarts the count, and BlinkTick shows, recolours and finally hides the widget.
 */
#include "app/window/centre_marker.h"

#include <QPainter>

namespace curvella {

namespace {
constexpr int BlinkTicks = 5;
}

CentreMarker::CentreMarker(QWidget* parent) : QWidget(parent) {
  setObjectName("CenterMarker");
  // Clicks go through the marker to the widget beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  blinkTimer_.setInterval(200);
  connect(&blinkTimer_, &QTimer::timeout, this, &CentreMarker::BlinkTick);
}

void CentreMarker::Blink() {
  ticks_ = 0;
  blinkTimer_.start();
}

void CentreMarker::BlinkTick() {
  // Shown on the first tick, 200 ms after Blink, and hidden on the fifth, so it is visible for
  // about 800 ms.
  if (ticks_ == 0) show();
  bright_ = !bright_;
  update();
  if (++ticks_ >= BlinkTicks) {
    hide();
    blinkTimer_.stop();
    ticks_ = 0;
  }
}

void CentreMarker::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(bright_ ? QColor(0, 224, 224) : QColor(0, 192, 192), 2));
  p.drawRect(rect().adjusted(1, 1, -1, -1));
  p.drawEllipse(rect().adjusted(4, 4, -4, -4));
}

}  // namespace curvella
