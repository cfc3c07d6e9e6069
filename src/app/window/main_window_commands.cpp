// The draw commands of the main window: the Draw button, Esc, Clear, the
// 2D/3D tabs and the rulers, and the window's own timers.
#include <QApplication>
#include <QTabBar>
#include <functional>

#include "app/window/controllers/file_controller.h"
#include "app/window/controllers/settings_controller.h"
#include "app/window/controllers/tool_controller.h"
#include "app/window/draw_box.h"
#include "app/window/draw_rulers.h"
#include "app/window/gui_draw_hooks.h"
#include "app/window/main_window.h"
#include "app/window/tutorial/tutorial_controller.h"
#include "editor/power_hint.h"
#include "editor/ui/formula_list.h"
#include "platform/code_page.h"
#include "plot/axis_framing.h"
#include "plot/draw_driver.h"
#include "plot/draw_hooks.h"
#include "tools/overlay_shapes.h"
#include "tools/ui/message_line_widget.h"
#include "tools/zoom_commands.h"
#include "view/axis_derivation.h"
#include "view/view_center.h"

namespace curvella {

namespace {
// Long enough for a dragged window edge to come to rest.
constexpr int ResizeSettleMs = 300;
}  // namespace

void MainWindow::ConnectTimers() {
  statusRefreshTimer_.setInterval(1000);
  connect(&statusRefreshTimer_, &QTimer::timeout, this, &MainWindow::UpdateStatus);
  powerModeTimer_.setInterval(100);
  connect(&powerModeTimer_, &QTimer::timeout, this, [this] {
    if (formulaList_->powerIndicatorTick()) tools_->messageLine().ShowMessage(PowerModeHint, false);
  });
  powerModeTimer_.start();

  // A child, so that tests can find it and wait for it.
  resizeRedrawTimer_.setParent(this);
  resizeRedrawTimer_.setObjectName("ResizeRedrawTimer");
  resizeRedrawTimer_.setSingleShot(true);
  resizeRedrawTimer_.setInterval(ResizeSettleMs);
  connect(&resizeRedrawTimer_, &QTimer::timeout, this, &MainWindow::RedrawAfterResize);
  // Whatever wipes the graphs leaves nothing for a resize to bring back.
  const auto erased = [this] { graphsShown_ = false; };
  connect(files_.get(), &FileController::axesReset, this, erased);
  connect(files_.get(), &FileController::axesLoaded, this, erased);
  connect(settings_.get(), &SettingsController::axesChanged, this, erased);
  connect(tutorial_.get(), &TutorialController::clearAxes2DRequested, this, erased);
}

// A resize gave both areas fresh empty axes. A pass still running for the
// old size is cancelled as the Cancel button does, and the graphs come back
// once it has ended.
void MainWindow::RedrawAfterResize() {
  const DrawPassState& d = workspace_->draw;
  if (d.pass != PassState::Idle) {
    if (d.pass == PassState::Drawing) {
      redrawAfterCancel_ = true;
      DrawButtonClicked();
    }
    resizeRedrawTimer_.start();
    return;
  }
  if (!graphsShown_ && !redrawAfterCancel_) return;
  redrawAfterCancel_ = false;
  DrawButtonClicked();
}

void MainWindow::SetDrawCaption(const QString& caption) {
  drawCaption_ = caption;
  emit drawCaptionChanged(caption);
}

void MainWindow::DrawButtonClicked() { Draw(false); }

void MainWindow::ClearMessagesOfAnotherState() {
  std::pair now{CaptureView(workspace_->viewSlice()), TakeDocumentSnapshot(workspace_->documentSlice())};
  if (messagesFor_ && *messagesFor_ != now) tools_->messageLine().Clear();
  messagesFor_ = std::move(now);
}

void MainWindow::Draw(bool faultsInMessageLine) {
  ClearMessagesOfAnotherState();
  statusRefreshTimer_.stop();
  Workspace& ws = *workspace_;
  DrawPassState& d = ws.draw;
  if (d.pass != PassState::Idle) {
    d.StopDrawing = true;
    d.pass = PassState::Cancelling;
    statusRefreshTimer_.start();
    return;
  }
  SetDrawCaption("Cancel");
  QApplication::setOverrideCursor(Qt::BusyCursor);
  drawBox_->holdSurface(true);
  drawBox3D_->holdSurface(true);
  AxisFraming framing(ws.viewSlice());
  Faults faults;
  const bool drawn = DrawButtonPass(ws.plotSlice(), {&drawBox_->surface(), &drawBox3D_->surface(), &framing}, *hooks_,
                                    ws.view.View3D, faults);
  // A pass that was stopped or refused a slot is not repeated by a resize.
  graphsShown_ = drawn && !d.StopDrawing && faults.empty();
  if (faultsInMessageLine) {
    // A modal box would take the next Ctrl+Z meant for the formula box. The
    // graphs are still wanted: the next undo or redo may compile again.
    for (const Fault& f : faults) tools_->messageLine().ShowMessage(FromCodePage(f.text), false);
    if (!faults.empty()) graphsShown_ = !d.StopDrawing;
  } else {
    ShowFaults(ws.prompts, faults);
  }
  drawBox_->holdSurface(false);
  drawBox3D_->holdSurface(false);
  rulers_->setCentreX(ViewCenterOf(workspace_->axis).x);
  drawBox_->update();
  drawBox3D_->update();
  SetDrawCaption("Draw");
  QApplication::restoreOverrideCursor();
  statusRefreshTimer_.start();
}

namespace {

// A frame shows no progress and leaves the focus where it is; the tab still
// follows the area drawn.
class FrameHooks : public DrawHooks {
 public:
  explicit FrameHooks(std::function<void(bool)> selectArea) : selectArea_(std::move(selectArea)) {}
  void SelectArea(bool view3D) override { selectArea_(view3D); }

 private:
  std::function<void(bool)> selectArea_;
};

}  // namespace

bool MainWindow::DrawFrame() {
  Workspace& ws = *workspace_;
  if (ws.draw.pass != PassState::Idle) return false;
  AxisFraming framing(ws.viewSlice());
  Faults faults;
  FrameHooks hooks([this](bool view3D) { SelectDrawTab(view3D); });
  // Showing an area the first time resizes it: its surface stays while the
  // pass paints on it.
  drawBox_->holdSurface(true);
  drawBox3D_->holdSurface(true);
  const bool drawn = DrawButtonPass(ws.plotSlice(), {&drawBox_->surface(), &drawBox3D_->surface(), &framing}, hooks,
                                    ws.view.View3D, faults);
  drawBox_->holdSurface(false);
  drawBox3D_->holdSurface(false);
  graphsShown_ = drawn && faults.empty();
  for (const Fault& f : faults) tools_->messageLine().ShowMessage(FromCodePage(f.text), false);
  drawBox_->update();
  drawBox3D_->update();
  return graphsShown_;
}

void MainWindow::StopDrawing() { workspace_->draw.StopDrawing = true; }

void MainWindow::ClearDrawing() {
  graphsShown_ = false;
  const bool tab3D = drawTabs_->currentIndex() == 1;
  DrawBox* box = drawBox(tab3D);
  ClearCommand(workspace_->viewSlice(), {&drawBox_->surface(), &drawBox3D_->surface()}, tab3D);
  RepaintOverlayShapes(workspace_->zoom, workspace_->readout, workspace_->view.View3D, box->surface(), tab3D);
  box->update();
}

void MainWindow::SelectDrawTab(bool view3D) {
  if (drawTabs_->currentIndex() != (view3D ? 1 : 0)) {
    const QSignalBlocker block(drawTabs_);
    drawTabs_->setCurrentIndex(view3D ? 1 : 0);
  }
  drawBox_->setVisible(!view3D);
  drawBox3D_->setVisible(view3D);
  workspace_->view.View3D = view3D;
  InitAxisVal(workspace_->viewSlice(), drawBox_->surface());
  PlaceRulers(RulersFor(workspace_->view, view3D));
}

void MainWindow::PlaceRulers(const RulerLayout& rulers) {
  if (!layout_) return;
  rulers_->Place(rulers, drawBox_->geometry());
}

}  // namespace curvella
