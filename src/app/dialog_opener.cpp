/*
 * Opens modal dialogs with a sound and an animation at each end, grown out of a menu button or out
 * of a point on the screen. Both ways in work out where the dialog goes and the rectangle it grows
 * from, then hand over to Open, which blocks until the dialog is closed. Placement from a button
 * is calculated in twips and rounded back to pixels.
 */
#include "app/dialog_opener.h"

#include <QDialog>
#include <QScreen>

#include "app/anim_form.h"
#include "app/image_button.h"
#include "app/menu_panel.h"
#include "app/sound_player.h"

namespace curvella {

namespace {

TwipRect Twips(QRect r) {
  return TwipRect{r.x() * TwipsPerPixel, r.y() * TwipsPerPixel, r.width() * TwipsPerPixel,
                  r.height() * TwipsPerPixel};
}

QRect Pixels(const TwipRect& r) {
  return QRect(qRound(r.left / TwipsPerPixel), qRound(r.top / TwipsPerPixel), qRound(r.width / TwipsPerPixel),
               qRound(r.height / TwipsPerPixel));
}

}  // namespace

DialogOpener::DialogOpener(QWidget& window, MenuPanel& menu, const std::optional<WindowLayout>& layout,
                           AnimForm& anim, SoundPlayer& sounds)
    : window_(window), menu_(menu), layout_(layout), anim_(anim), sounds_(sounds) {}

void DialogOpener::FromMenuButton(QDialog& dialog, MenuCommand command) {
  // Without a layout there is no menu frame to place against, so the dialog does not open at all.
  if (!layout_) return;
  const QWidget* b = menu_.button(ButtonOf(command));
  const QPoint topLeft = b->mapTo(menu_.parentWidget(), QPoint(0, 0));
  const DialogPlacement p =
      PlaceFromMenuButton(Twips(window_.frameGeometry()), layout_->menuFrame, Twips(QRect(topLeft, b->size())),
                          dialog.width() * TwipsPerPixel, dialog.height() * TwipsPerPixel);
  dialog.move(Pixels(p.dialog).topLeft());
  Open(dialog, Pixels(p.start));
}

void DialogOpener::AtPointer(QDialog& dialog, QPoint globalPos) {
  // The size has to be settled first: the centring and the right-hand limit below are taken from
  // it.
  dialog.adjustSize();
  const QPoint at = globalPos + QPoint(0, qRound(1000 / TwipsPerPixel));
  const QRect screenRect = window_.screen()->availableGeometry();
  const QSize size = dialog.frameGeometry().size();
  const int left = qMin(at.x() - size.width() / 2, screenRect.right() - size.width());
  const int top = qMax(screenRect.top(), at.y() - qRound(3000 / TwipsPerPixel));
  dialog.move(left, top);
  Open(dialog, QRect(at, QSize(0, 0)));
}

int DialogOpener::Open(QDialog& dialog, QRect start) {
  anim_.setInitLocation(start);
  sounds_.Play("open.wav");
  anim_.AnimateTo(dialog);
  const int result = dialog.exec();
  sounds_.Play("close.wav");
  anim_.AnimateBack(dialog);
  return result;
}

}  // namespace curvella
