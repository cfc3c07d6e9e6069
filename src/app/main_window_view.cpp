// The view commands of the main window: the top buttons, the zoom
// animation, the 3D area's pointer and the Range dialog.
#include "app/anim_form.h"
#include "app/draw_box.h"
#include "app/image_button.h"
#include "app/main_window_wiring.h"
#include "app/menu_panel.h"
#include "app/sound_player.h"
#include "tools/overlay_shapes.h"
#include "view/ui/pointer_bridge.h"
#include "tools/zoom_commands.h"

namespace curvella {

// Built before the tool wiring, which needs it. The surfaces are looked up through functions at
// the time of use, so a replaced surface is picked up without wiring anything again.
MainWindow::ViewWiring::ViewWiring(MainWindow& window)
    : w(window),
      animator(*window.workspace_, [&window](bool view3D) -> Surface& { return window.drawBox(view3D)->surface(); }),
      pointer3D(
          *window.workspace_, [&window]() -> Surface& { return window.drawBox3D_->surface(); }, *this),
      followUp3D(pointer3D, [&window] {
        // Without tools_ there is no readout to show, and it is missing until WireTools has run.
        if (window.tools_) window.tools_->ShowReadout();
      }) {
  QObject::connect(&animator, &ZoomAnimator::shapesChanged, &w, [this](bool view3D) { w.drawBox(view3D)->update(); });
  QObject::connect(&animator, &ZoomAnimator::redrawRequested, &w, &MainWindow::DrawButtonClicked);
  new PointerBridge(w.drawBox3D_, followUp3D);
}

void MainWindow::ViewWiring::ShowTopButtons() {
  for (int i = 0; i < TopButtonCount; ++i) w.topButtons_[i]->setLook(w.topState_.Look[i]);
}

// A pointer over the drawing area has left the top buttons, so their looks are reset; the position
// does not matter.
void MainWindow::ViewWiring::PointerOverArea(double, double) {
  TopButtonsLeft(w.topState_);
  ShowTopButtons();
}

void MainWindow::ViewWiring::RestoreHotMenuButton() { w.menu_->RestoreHotMenuButton(); }

void MainWindow::ViewWiring::ShowDrawSheetMenu(double x, double y) {
  const DrawBox* box = w.drawBox(w.workspace_->view.View3D);
  w.ShowDrawSheetMenu(box->mapToGlobal(QPointF(x, y)).toPoint());
}

void MainWindow::ViewWiring::WindowZoomStarted() {
  // 2 is the number of the window zoom button in TopButtonCommand.
  w.topState_.Last = 2;
  animator.Sync();
}

void MainWindow::ViewWiring::OpenAxisSetup3D(double x, double y) {
  // The opener is set by BuildSettings; while it is empty the request does nothing.
  if (w.openAxisSetup3D_) w.openAxisSetup3D_(w.drawBox3D_->mapToGlobal(QPointF(x, y)).toPoint());
}

void MainWindow::ViewWiring::AxisCenter() {
  Workspace& ws = *w.workspace_;
  if (!axisCenter) axisCenter = std::make_unique<AxisCenterDialog>(ws, &w);
  AxisCenterDialog& dialog = *axisCenter;
  // Centred over the drawing frame, 1000 twips below its top.
  const QPoint frame = w.drawFrame_->mapToGlobal(QPoint(0, 0));
  // The width is needed for centring, so the size is fitted first. For a frame at x 200 that is
  // 800 wide and a dialog of 300, the left edge is 200 + 500 / 2 = 450.
  dialog.adjustSize();
  dialog.move(frame.x() + (w.drawFrame_->width() - dialog.width()) / 2,
              frame.y() + qRound(1000 / TwipsPerPixel));
  const ImageButton* button = w.topButtons_[3];
  // The animation grows out of the axis centre button, number 3, and so needs its place on the
  // screen.
  w.animForm_->setInitLocation(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
  w.sounds_->Play("open.wav");
  w.animForm_->AnimateTo(dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  w.sounds_->Play("close.wav");
  w.animForm_->AnimateBack(dialog);
  // With no equation ticked there is nothing to draw, even after OK.
  if (accepted && AnyEquationTicked(ws.equations)) w.DrawButtonClicked();
}

void MainWindow::ViewWiring::OpenRange() {
  if (!range) {
    range = std::make_unique<RangeDialog>(*w.workspace_, &w);
    QObject::connect(range.get(), &RangeDialog::helpRequested, &w, &MainWindow::helpRequested);
  }
  w.OpenFromMenuButton(*range, 10);
}

void MainWindow::WireViewCommands() { view_ = std::make_unique<ViewWiring>(*this); }

// Serves the top buttons, and also the formula list, whose zoom and axis centre signals arrive as
// 0, 1 and 3.
void MainWindow::TopButtonCommand(int topButton) {
  Workspace& ws = *workspace_;
  switch (topButton) {
    case 0:
      sounds_->Play("open.wav");
      ZoomIn(ws);
      // ZoomIn changes the workspace first; the animator is then told to catch up with it.
      view_->animator.Sync();
      break;
    case 1:
      sounds_->Play("close.wav");
      ZoomOut(ws);
      view_->animator.Sync();
      break;
    case 2: {
      const WindowZoomPress press = WindowZoomButton(ws);
      // A press that finds no selection stays silent, while arming and zooming both sound.
      if (press != WindowZoomPress::NoSelection) sounds_->Play("open.wav");
      if (press == WindowZoomPress::Zoomed) view_->WindowZoomStarted();
      // Last moves off the button so that it keeps its look while armed.
      if (press == WindowZoomPress::Armed) topState_.Last = 0;
      // Both branches above can change topState_, and the buttons show it only once their looks
      // are copied over.
      view_->ShowTopButtons();
      break;
    }
    case 3:
      view_->AxisCenter();
      break;
    case 4:
      ClearDrawing();
      break;
    default:
      break;
  }
}

}  // namespace curvella
