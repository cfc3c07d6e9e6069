#pragma once
// Forwards the mouse of a drawing area widget to its pointer handling, in
// the order the handlers expect: down, up, then click for a single left
// click; a double click replaces the second down. The bridge takes over
// the widget's mouse events and repaints it after each.
#include <QObject>

class QWidget;

namespace curvella {

class PointerTarget;

class PointerBridge : public QObject {
  Q_OBJECT
 public:
  PointerBridge(QWidget* area, PointerTarget& target);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* area_;
  PointerTarget& target_;
  bool afterDoubleClick_ = false;
};

// The held or changed buttons as the handlers' mask (1 left, 2 right, 4 middle).
int PointerButtonsOf(Qt::MouseButtons buttons);

}  // namespace curvella
