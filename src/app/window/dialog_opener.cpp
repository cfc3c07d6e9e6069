/*
 * Sizes a dialog, finds its place on the screen and runs it modally between an opening and a
 * closing animation. FromMenuButton and AtPointer place and then open; a caller with its own
 * position calls Place before Open, which doesn't move the dialog. The placement rules work in
 * twips and Qt in pixels, so Twips and Pixels convert on the way in and out.
 */
#include "app/window/dialog_opener.h"

#include <QDialog>
#include <QLayout>
#include <QScreen>

#include "app/window/anim_form.h"
#include "app/window/panels/image_button.h"
#include "app/window/panels/menu_panel.h"
#include "platform/sound_player.h"

namespace curvella {

namespace {

TwipRect Twips(QRect r) {
  return TwipRect{r.x() * TwipsPerPixel, r.y() * TwipsPerPixel, r.width() * TwipsPerPixel, r.height() * TwipsPerPixel};
}

// Rounding to the nearest pixel lets a rectangle that went through Twips come back unchanged.
QRect Pixels(const TwipRect& r) {
  return QRect(qRound(r.left / TwipsPerPixel), qRound(r.top / TwipsPerPixel), qRound(r.width / TwipsPerPixel),
               qRound(r.height / TwipsPerPixel));
}

// The frame size the window will show with. Qt sizes a window that was
// never resized by hand to its hint only when it shows, which is too late
// for placing it.
QSize LaidOutSize(QWidget& w) {
  // Text is measured for the window's screen only once the window exists.
  w.winId();
  w.ensurePolished();
  if (QLayout* layout = w.layout()) layout->activate();
  if (!w.testAttribute(Qt::WA_Resized)) {
    w.adjustSize();
    // adjustSize marks the window as resized by hand. Clearing the mark lets the next opening
    // measure it afresh.
    w.setAttribute(Qt::WA_Resized, false);
  }
  return w.frameGeometry().size();
}

}  // namespace

DialogOpener::DialogOpener(QWidget& window, MenuPanel& menu, const std::optional<WindowLayout>& layout, AnimForm& anim,
                           SoundPlayer& sounds)
    : window_(window), menu_(menu), layout_(layout), anim_(anim), sounds_(sounds) {}

void DialogOpener::FromMenuButton(QDialog& dialog, MenuCommand command) {
  // Before the first layout there is no menu frame to place against, so the dialog doesn't open at
  // all.
  if (!layout_) return;
  const QWidget* b = menu_.button(ButtonOf(command));
  const QPoint topLeft = b->mapTo(menu_.parentWidget(), QPoint(0, 0));
  auto placement = [&](QSize size) {
    return PlaceFromMenuButton(Twips(window_.frameGeometry()), layout_->menuFrame, Twips(QRect(topLeft, b->size())),
                               size.width() * TwipsPerPixel, size.height() * TwipsPerPixel);
  };
  Place(dialog, [&](QSize size) { return Pixels(placement(size).dialog).topLeft(); });
  // Worked out again from the final frame size, because Place may have shrunk the dialog.
  Open(dialog, Pixels(placement(dialog.frameGeometry().size()).start));
}

void DialogOpener::AtPointer(QDialog& dialog, QPoint globalPos) {
  const QPoint at = globalPos + QPoint(0, qRound(1000 / TwipsPerPixel));
  // The top edge lies 1000 - 3000 = -2000 twips from the pointer, so above it, before Place moves
  // the dialog onto the screen.
  Place(dialog, [&](QSize size) { return QPoint(at.x() - size.width() / 2, at.y() - qRound(3000 / TwipsPerPixel)); });
  Open(dialog, QRect(at, QSize(0, 0)));
}

void DialogOpener::Place(QWidget& dialog, const std::function<QPoint(QSize)>& topLeftFor) const {
  const QRect area = window_.screen()->availableGeometry();
  QSize size = LaidOutSize(dialog);
  if (size.width() > area.width() || size.height() > area.height()) {
    // Shrunk to the screen as far as its layout allows.
    const QSize frame = size - dialog.size();
    // resize takes the size without the frame: with 800 pixels free and a frame of 30, the height
    // becomes 770. A minimum size can keep it larger, so the real size is read back.
    dialog.resize((size.boundedTo(area.size()) - frame).expandedTo(QSize(1, 1)));
    size = dialog.frameGeometry().size();
  }
  const QRect wanted(topLeftFor(size), size);
  dialog.move(Pixels(KeepInside(Twips(wanted), Twips(area))).topLeft());
}

void DialogOpener::Beside(QWidget& helper, const QWidget& dialog) const {
  // Narrower than this a help page is no longer readable.
  constexpr double MinHelperWidth = 3000;
  const QRect area = window_.screen()->availableGeometry();
  const QSize size = LaidOutSize(helper);
  const QRect beside = Pixels(BesideDialog(Twips(dialog.frameGeometry()), size.width() * TwipsPerPixel,
                                           size.height() * TwipsPerPixel, Twips(area), MinHelperWidth));
  helper.resize(beside.size() - (size - helper.size()));
  // The resize above counts as one by hand, so LaidOutSize leaves it alone and Place only keeps
  // the helper on the screen.
  Place(helper, [&](QSize) { return beside.topLeft(); });
}

int DialogOpener::Open(QDialog& dialog, QRect start) {
  anim_.setInitLocation(start);
  sounds_.Play("open.wav");
  anim_.AnimateTo(dialog);
  // Blocks until the dialog closes.
  const int result = dialog.exec();
  sounds_.Play("close.wav");
  anim_.AnimateBack(dialog);
  return result;
}

}  // namespace curvella
