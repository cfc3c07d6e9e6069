#pragma once
// One angle dial of the Rotate dialog: two red circles, four ticks, the
// labels 0, 90, 180 and 270 and a red needle. A click sets the angle.
#include <QWidget>

namespace curvella {

class RotateDial : public QWidget {
  Q_OBJECT
 public:
  explicit RotateDial(QWidget* parent = nullptr);

  // The needle's angle in degrees.
  void setAngle(double degrees);
  double angle() const { return degrees_; }
  QPointF centre() const;

 signals:
  // Whole degrees 0..360 picked by a click.
  void anglePicked(int degrees);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  double degrees_ = 0;
};

}  // namespace curvella
