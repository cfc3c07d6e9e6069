/*
 * Turns Qt mouse events on one widget into calls on a PointerTarget, adding the click that Qt does
 * not send as an event of its own.
 */
#include "view/ui/pointer_bridge.h"

#include <QMouseEvent>
#include <QWidget>

#include "view/pointer_target.h"

namespace curvella {

int PointerButtonsOf(Qt::MouseButtons buttons) {
  int mask = 0;
  if (buttons & Qt::LeftButton) mask |= LeftButton;
  if (buttons & Qt::RightButton) mask |= RightButton;
  if (buttons & Qt::MiddleButton) mask |= MiddleButton;
  return mask;
}

PointerBridge::PointerBridge(QWidget* area, PointerTarget& target) : QObject(area), area_(area), target_(target) {
  // Without tracking, moves would arrive only while a button is held.
  area->setMouseTracking(true);
  area->installEventFilter(this);
}

bool PointerBridge::eventFilter(QObject* watched, QEvent* event) {
  if (watched != area_) return false;
  const auto* e = dynamic_cast<QMouseEvent*>(event);
  if (e == nullptr) return false;
  const QPointF p = e->position();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      afterDoubleClick_ = false;
      // Press and release pass the button that changed, moves all buttons held: pressing right
      // while left is down gives 2, then 3 on the next move.
      target_.MouseDown(PointerButtonsOf(e->button()), p.x(), p.y());
      break;
    case QEvent::MouseMove: target_.MouseMove(PointerButtonsOf(e->buttons()), p.x(), p.y()); break;
    case QEvent::MouseButtonRelease:
      target_.MouseUp(PointerButtonsOf(e->button()), p.x(), p.y());
      // The release that ends a double click gives MouseUp but no second Click.
      if (!afterDoubleClick_ && e->button() == Qt::LeftButton) target_.Click();
      afterDoubleClick_ = false;
      break;
    case QEvent::MouseButtonDblClick:
      afterDoubleClick_ = true;
      target_.DoubleClick();
      break;
    default: return false;
  }
  area_->update();
  return true;
}

}  // namespace curvella
