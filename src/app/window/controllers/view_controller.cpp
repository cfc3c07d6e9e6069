/*
 * Runs the strip of picture buttons in the drawing frame, the zoom commands and the axis centre
 * and range dialogs, and answers the 3D area's pointer handling. A zoom press changes the
 * workspace through its view slice, then animator_.Sync() follows, and the animator's signals
 * update an area or ask for a redraw. Button looks are kept in topState_ and reach the widgets
 * through ShowTopButtons. What other parts must do, such as showing menus or clearing, leaves as
 * signals.
 */
#include "app/window/controllers/view_controller.h"

#include <QDir>
#include <QEvent>

#include "app/artwork/icon_art.h"
#include "app/window/dialog_opener.h"
#include "app/window/draw_box.h"
#include "app/window/panels/image_button.h"
#include "app/window/panels/menu_panel.h"
#include "app/window/window_layout.h"
#include "app/workspace.h"
#include "platform/sound_player.h"
#include "plot/draw_driver.h"
#include "tools/zoom_commands.h"
#include "view/ui/axis_center_dialog.h"
#include "view/ui/pointer_bridge.h"
#include "view/ui/range_dialog.h"

namespace curvella {

// The animator and the 3D pointer are given functions that ask an area for its surface, not a
// reference to one, so a surface replaced later can still be found.
ViewController::ViewController(Workspace& ws, QWidget& window, QWidget& drawFrame, DrawBox& area2D, DrawBox& area3D,
                               MenuPanel& menu, DialogOpener& opener, SoundPlayer& sounds)
    : ws_(ws),
      window_(window),
      drawFrame_(drawFrame),
      area2D_(area2D),
      area3D_(area3D),
      menu_(menu),
      opener_(opener),
      sounds_(sounds),
      animator_(ws.view, ws.zoom, ws.equations, ws.readout,
                [this](bool view3D) -> Surface& { return (view3D ? area3D_ : area2D_).surface(); }),
      pointer3D_(
          ws.viewSlice(), ws.tools.DragRect, ws.draw, [this]() -> Surface& { return area3D_.surface(); }, *this),
      followUp3D_(pointer3D_, [this] { emit pointerHandled(); }) {
  BuildTopButtons(drawFrame);
  connect(&animator_, &ZoomAnimator::shapesChanged, this,
          [this](bool view3D) { (view3D ? area3D_ : area2D_).update(); });
  connect(&animator_, &ZoomAnimator::redrawRequested, this, &ViewController::redrawRequested);
  new PointerBridge(&area3D_, followUp3D_);
}

ViewController::~ViewController() = default;

void ViewController::BuildTopButtons(QWidget& drawFrame) {
  topStrip_ = new QWidget(&drawFrame);
  topStrip_->setObjectName("TopButtonStrip");
  // Without tracking, the strip would get moves only while a mouse button is held, and eventFilter
  // would miss the pointer on its bare parts.
  topStrip_->setMouseTracking(true);
  topStrip_->installEventFilter(this);
  for (int i = 0; i < TopButtonCount; ++i) {
    auto* b = new ImageButton(i, QSize(TopIconSize + 2, TopIconSize + 2), topStrip_);
    b->setObjectName(QString("TopButton(%1)").arg(i));
    b->setToolTip(QString::fromUtf8(TopButtons[i].tip.data(), TopButtons[i].tip.size()));
    b->move(i * (TopIconSize + 2), 0);
    connect(b, &ImageButton::hovered, this, [this](int k) {
      TopButtonHover(topState_, k, ws_.zoom.WindowZoomPending);
      ShowTopButtons();
    });
    connect(b, &ImageButton::clicked, this, [this, i] { TopButtonCommand(i); });
    topButtons_[i] = b;
  }
}

// Each button takes two files, so an icon called "zoom" would need zoom_u.ico for the normal look
// and zoom_d.ico for hovering. A picture that cannot be loaded is skipped and the button keeps
// what it had.
void ViewController::LoadPictures(const QDir& icons) {
  for (int i = 0; i < TopButtonCount; ++i) {
    const QString name = QString::fromUtf8(TopButtons[i].icon.data(), TopButtons[i].icon.size());
    const QPixmap normal(icons.filePath(name + "_u.ico")), hover(icons.filePath(name + "_d.ico"));
    if (!normal.isNull()) topButtons_[i]->setPicture(ButtonLook::Normal, normal);
    if (!hover.isNull()) topButtons_[i]->setPicture(ButtonLook::Hover, hover);
    topButtons_[i]->setLook(ButtonLook::Normal);
  }
}

void ViewController::PlaceTopButtons(int left) {
  // Same step of TopIconSize + 2 as in BuildTopButtons, so the last button ends exactly at the
  // strip's edge.
  topStrip_->setGeometry(left, 0, TopButtonCount * (TopIconSize + 2), TopIconSize + 2);
}

// Only watches: the move is passed on to the strip after the hot buttons have been reset.
bool ViewController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && watched == topStrip_) {
    menu_.RestoreHotMenuButton();
    PointerLeftButtons();
  }
  return QObject::eventFilter(watched, event);
}

// Reached from the bare strip and from PointerOverArea, so a hovered button is reset whichever way
// the pointer leaves it.
void ViewController::PointerLeftButtons() {
  TopButtonsLeft(topState_);
  ShowTopButtons();
}

void ViewController::ShowTopButtons() {
  for (int i = 0; i < TopButtonCount; ++i) topButtons_[i]->setLook(topState_.Look[i]);
}

void ViewController::PointerOverArea(double, double) { PointerLeftButtons(); }

void ViewController::RestoreHotMenuButton() { menu_.RestoreHotMenuButton(); }

void ViewController::ShowDrawSheetMenu(double x, double y) {
  // The selected box may be of the other kind; the tab decides what shows.
  const bool area3D = !area3D_.isHidden();
  // x and y are relative to the area on show, so the same box has to do the mapping to the screen.
  const DrawBox& box = area3D ? area3D_ : area2D_;
  emit drawSheetMenuRequested(box.mapToGlobal(QPointF(x, y)).toPoint(), area3D);
}

void ViewController::WindowZoomStarted() {
  // 2 is the window zoom's index in TopButtonCommand.
  topState_.Last = 2;
  animator_.Sync();
}

void ViewController::OpenAxisSetup3D(double x, double y) {
  emit axisSetup3DRequested(area3D_.mapToGlobal(QPointF(x, y)).toPoint());
}

void ViewController::OpenAxisCenter() {
  // Built at the first opening and reused afterwards.
  if (!axisCenter_) axisCenter_ = std::make_unique<AxisCenterDialog>(ws_.viewSlice(), ws_.prompts, &window_);
  AxisCenterDialog& dialog = *axisCenter_;
  // Centred over the drawing frame, 1000 twips below its top.
  const QPoint frame = drawFrame_.mapToGlobal(QPoint(0, 0));
  // The position depends on the dialog's size, hence a function. For a frame at x = 100 that is
  // 800 wide and a dialog 300 wide, the left edge is 100 + (800 - 300) / 2 = 350.
  opener_.Place(dialog, [&](QSize size) {
    return QPoint(frame.x() + (drawFrame_.width() - size.width()) / 2, frame.y() + qRound(1000 / TwipsPerPixel));
  });
  // Button 3 is the one whose command opens this dialog; its screen rectangle goes along to the
  // opener.
  const ImageButton* button = topButtons_[3];
  const bool accepted =
      opener_.Open(dialog, QRect(button->mapToGlobal(QPoint(0, 0)), button->size())) == QDialog::Accepted;
  // A cancelled dialog, or no ticked equation, asks for no redraw.
  if (accepted && AnyEquationTicked(ws_.equations)) emit redrawRequested();
}

void ViewController::OpenRange() {
  if (!range_) {
    range_ = std::make_unique<RangeDialog>(ws_.viewSlice(), ws_.prompts, &window_);
    // Connected only when the dialog is built; doing so at each opening would send one help
    // request several times.
    connect(range_.get(), &RangeDialog::helpRequested, this, &ViewController::helpRequested);
  }
  opener_.FromMenuButton(*range_, MenuCommand::RangeSetup);
}

void ViewController::Run(MenuCommand command) {
  if (command == MenuCommand::RangeSetup) OpenRange();
}

// The case numbers are positions in TopButtons, as BuildTopButtons passes its loop index;
// reordering that table means changing them too.
void ViewController::TopButtonCommand(int topButton) {
  switch (topButton) {
    case 0:
      sounds_.Play("open.wav");
      ZoomIn(ws_.viewSlice(), ws_.draw);
      // Sync follows the zoom call so that the animator meets the state the zoom has just set.
      animator_.Sync();
      break;
    case 1:
      sounds_.Play("close.wav");
      ZoomOut(ws_.viewSlice(), ws_.draw);
      animator_.Sync();
      break;
    case 2: {
      Faults faults;
      // The press has several outcomes: NoSelection stays silent, Armed sounds and waits, and
      // Zoomed sounds and also starts the animation.
      const WindowZoomPress press = WindowZoomButton(ws_.viewSlice(), ws_.tools.DragRect, faults);
      ShowFaults(ws_.prompts, faults);
      if (press != WindowZoomPress::NoSelection) sounds_.Play("open.wav");
      if (press == WindowZoomPress::Zoomed) WindowZoomStarted();
      // Last moves off the button so that it keeps its look while armed.
      if (press == WindowZoomPress::Armed) topState_.Last = 0;
      ShowTopButtons();
      break;
    }
    case 3: OpenAxisCenter(); break;
    case 4: emit clearRequested(); break;
    default: break;
  }
}

}  // namespace curvella
