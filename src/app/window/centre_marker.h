#pragma once
// The centre marker over the drawing area: a circle in a square that
// blinks a few times where Find Value put the new centre.
#include <QTimer>
#include <QWidget>

namespace curvella {

class CentreMarker : public QWidget {
 public:
  explicit CentreMarker(QWidget* parent);

  void Blink();
  bool blinking() const { return blinkTimer_.isActive(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void BlinkTick();

  QTimer blinkTimer_;
  int ticks_ = 0;
  bool bright_ = false;
};

}  // namespace curvella
