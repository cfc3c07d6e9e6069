#pragma once
// The empty borderless window that grows from a button to a dialog and
// shrinks back, ten steps per animation.
#include <QDialog>
#include <QTimer>

#include "app/window/anim_geometry.h"

namespace curvella {

class AnimForm : public QDialog {
  Q_OBJECT
 public:
  explicit AnimForm(QWidget* parent = nullptr);

  // Places the window and remembers the rectangle (screen pixels).
  void setInitLocation(QRect r);
  void AnimateTo(const QWidget& form);
  void AnimateBack(const QWidget& form);
  // Tests and quick starts jump straight to the end.
  void setQuick(bool quick) { quick_ = quick; }
  int stepsShown() const { return stepsShown_; }

 private:
  void Run(QRect from, QRect to);
  void Tick();

  QTimer timer_;
  QRect init_;
  TwipRect from_, to_;
  int step_ = 0;
  int stepsShown_ = 0;
  bool quick_ = false;
};

}  // namespace curvella
