// Commands of the main window: the Draw button, the menu and top buttons,
// the drawing-area pop-up menu and the timers of the window.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <QTabBar>

#include "app/anim_form.h"
#include "app/anim_geometry.h"
#include "app/draw_box.h"
#include "app/gui_draw_hooks.h"
#include "app/image_button.h"
#include "app/main_window.h"
#include "app/menu_panel.h"
#include "app/sound_player.h"
#include "app/status_panel.h"
#include "app/workspace_axis_framing.h"
#include "document/ui/formula_list.h"
#include "plot/ui/draw_setup_dialog.h"
#include "view/ui/axis3d_dialog.h"
#include "view/ui/axis_setup_dialog.h"
#include "plot/draw_driver.h"
#include "view/axis_derivation.h"
#include "tools/overlay_shapes.h"
#include "view/view_center.h"
#include "tools/zoom_commands.h"
#include "view/ui/zoom_setup_dialog.h"

namespace curvella {

namespace {
constexpr const char* SampleEquation = "y=x/3+sin(x)";
// At 200 ms a tick, the marker is hidden again about a second after it was asked for.
constexpr int MarkerTicks = 5;
}  // namespace

// Sets the intervals and targets. Only the ruler and power-mode timers start here; the others are
// started by the action that needs them, such as ShowCentreMarker for timer9_.
void MainWindow::ConnectTimers() {
  statusTimer_.setInterval(1000);
  connect(&statusTimer_, &QTimer::timeout, this, &MainWindow::UpdateStatus);
  timer5_.setInterval(50);
  connect(&timer5_, &QTimer::timeout, this, &MainWindow::TypeSampleTick);
  timer8_.setInterval(1);
  connect(&timer8_, &QTimer::timeout, this, &MainWindow::RulerTick);
  timer8_.start();
  timer9_.setInterval(200);
  connect(&timer9_, &QTimer::timeout, this, &MainWindow::CentreMarkerTick);
  timer11_.setInterval(100);
  connect(&timer11_, &QTimer::timeout, this, [this] {
    if (powerModeTick_) powerModeTick_();
  });
  timer11_.start();
}

void MainWindow::SetDrawCaption(const QString& caption) {
  drawCaption_ = caption;
  emit drawCaptionChanged(caption);
}

void MainWindow::DrawButtonClicked() {
  statusTimer_.stop();
  Workspace& ws = *workspace_;
  DrawPassState& d = ws.draw;
  // A click during a pass only asks it to stop. The call that began the pass is still running, and
  // it restores the caption, the cursor and the surfaces when the pass returns.
  if (d.pass != PassState::Idle) {
    d.StopDrawing = true;
    d.pass = PassState::Cancelling;
    statusTimer_.start();
    return;
  }
  SetDrawCaption("Cancel");
  formulaList_->CollectFormulaText();
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The pass gets plain pointers to both surfaces, and a resize in the meantime would replace the
  // surface under it.
  drawBox_->holdSurface(true);
  drawBox3D_->holdSurface(true);
  WorkspaceAxisFraming framing(ws);
  Faults faults;
  DrawButtonPass(ws.plotSlice(), {&drawBox_->surface(), &drawBox3D_->surface(), &framing}, *hooks_, ws.view.View3D,
                 faults);
  ShowFaults(ws.prompts, faults);
  // Releasing applies a size that arrived during the pass, which can replace the surface and emit
  // resized().
  drawBox_->holdSurface(false);
  drawBox3D_->holdSurface(false);
  lastCentreX_ = ViewCenterOf(workspace_->axis).x;
  drawBox_->update();
  drawBox3D_->update();
  SetDrawCaption("Draw");
  QApplication::restoreOverrideCursor();
  statusTimer_.start();
}

void MainWindow::StopDrawing() { workspace_->draw.StopDrawing = true; }

void MainWindow::ClearDrawing() {
  const bool tab3D = drawTabs_->currentIndex() == 1;
  DrawBox* box = drawBox(tab3D);
  ClearCommand(*workspace_, {&drawBox_->surface(), &drawBox3D_->surface()}, tab3D);
  // Clearing the surface takes the overlay shapes with it, so they are painted again before the
  // box is shown.
  RepaintOverlayShapes(*workspace_, box->surface(), tab3D);
  box->update();
}

void MainWindow::SelectDrawTab(bool view3D) {
  if (drawTabs_->currentIndex() != (view3D ? 1 : 0)) {
    // Changing the tab from code would emit currentChanged and enter this method a second time.
    const QSignalBlocker block(drawTabs_);
    drawTabs_->setCurrentIndex(view3D ? 1 : 0);
  }
  drawBox_->setVisible(!view3D);
  drawBox3D_->setVisible(view3D);
  // The view flag has to be set before the axis values and the rulers are worked out for it.
  workspace_->view.View3D = view3D;
  InitAxisVal(*workspace_, drawBox_->surface());
  PlaceRulers(RulersFor(workspace_->view, view3D));
}

void MainWindow::PlaceRulers(const RulerLayout& r) {
  if (!layout_) return;
  const QRect area = drawBox_->geometry();
  // A ruler is never longer than its side of the drawing area, and a shorter one is centred: in an
  // area 600 wide, a ruler of 400 starts 100 pixels in.
  const int hw = qMin(area.width(), qRound(r.horizontalWidth / TwipsPerPixel));
  const int vh = qMin(area.height(), qRound(r.verticalHeight / TwipsPerPixel));
  // QRect::bottom() is the last row inside the area, so the ruler starts one below it.
  rulers_[0]->setGeometry(area.left() + (area.width() - hw) / 2, area.bottom() + 1, hw, rulers_[0]->height());
  rulers_[1]->setGeometry(area.right() + 1, area.top() + (area.height() - vh) / 2, rulers_[1]->width(), vh);
  rulerFrequency_ = {r.horizontalTickFrequency.value_or(1), r.verticalTickFrequency.value_or(1)};
  const ViewState& v = workspace_->view;
  const std::array<double, 2> divisions{v.HalfAxisX / v.DivPixelsX, v.HalfAxisY / v.DivPixelsY};
  for (int i = 0; i < 2; ++i) {
    // The ruler spans the visible divisions either side of the centre.
    const int half = qMax(1, qRound(divisions[i] * rulerFrequency_[i]));
    // With HalfAxisX 300, DivPixelsX 50 and a frequency of 2, there are 6 divisions and the range
    // is -12 to 12. The lower limit of 1 keeps the range from being empty.
    rulers_[i]->setRange(-half, half);
    rulers_[i]->setTickInterval(qMax(1, rulerFrequency_[i]));
  }
}

void MainWindow::RulerTick() {
  const auto at = RulersAt(workspace_->view, workspace_->eval, lastCentreX_, rulerFrequency_[0], rulerFrequency_[1]);
  // With no position to show, the rulers keep their last values.
  if (!at) return;
  rulers_[0]->setValue(at->horizontal);
  rulers_[1]->setValue(at->vertical);
}

void MainWindow::TypeSampleTick() {
  const QString sample(SampleEquation);
  // Stops itself at the end of the text, or at once when no typer is set. The 12 characters at 50
  // ms each take about 0.6 seconds.
  if (!sampleTyper_ || typed_ >= sample.size()) {
    timer5_.stop();
    return;
  }
  sampleTyper_(sample[typed_++]);
}

// Runs the timer's own step until the text is used up, so characters already typed are not
// repeated.
void MainWindow::TypeWholeSample() {
  while (sampleTyper_ && typed_ < QString(SampleEquation).size()) TypeSampleTick();
}

void MainWindow::ShowCentreMarker() {
  // Asking again while the marker blinks starts the count over and so extends the blinking.
  markerTicks_ = 0;
  timer9_.start();
}

void MainWindow::CentreMarkerTick() {
  if (markerTicks_ == 0) centreMarker_->show();
  // The shade changes on each tick. Five changes are an odd number, so a full run ends on the
  // other shade and the next one starts with the opposite colour.
  markerBright_ = !markerBright_;
  centreMarker_->setProperty("bright", markerBright_);
  centreMarker_->update();
  if (++markerTicks_ >= MarkerTicks) {
    centreMarker_->hide();
    timer9_.stop();
    markerTicks_ = 0;
  }
}

void MainWindow::MenuCommand(int button) {
  if (button < 0 || button >= MenuButtonCount) return;
  // The tools get the first chance; the signal goes out only for a button that ToolCommand does
  // not take.
  if (!ToolCommand(button)) emit menuCommandRequested(button);
}

void MainWindow::ShowDrawSheetMenu(QPoint globalPos) {
  // The view is read once, so the entries and the copied graph belong to the view the menu was
  // opened on.
  const bool view3D = workspace_->view.View3D;
  QMenu menu("Draw Sheet", this);
  menu.setObjectName("DrawSheetMenu");
  menu.addAction("&Clean", this, &MainWindow::ClearDrawing);
  menu.addAction("Copy &Graph", this, [this, view3D] {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(drawBox(view3D)->surface().Composite());
  });
  menu.addSeparator();
  menu.addAction("&Axis Setup...", this, [this, globalPos] {
    axisSetup_->InitForMode3D();
    OpenAtPointer(*axisSetup_, globalPos);
  });
  menu.addAction("&3D Setup...", this, [this, globalPos] { OpenAtPointer(*axis3DSetup_, globalPos); })
      ->setEnabled(view3D);
  QAction* grids = menu.addAction("&Show Grids", this, [this](bool on) { ShowGrids(on); });
  grids->setCheckable(true);
  // The action calls ShowGrids when the user triggers it; setting the check mark here does not
  // trigger it, so opening the menu leaves the grids alone.
  grids->setChecked(!view3D && workspace_->axis.Check1);
  grids->setEnabled(!view3D);
  menu.addSeparator();
  menu.addAction("&Draw Setup...", this, [this, globalPos] {
    drawSetup_->LoadDrawAtt();
    OpenAtPointer(*drawSetup_, globalPos);
  });
  // The zoom factors' dialog has no menu button of its own; it lives here.
  menu.addAction("&Zoom Setup...", this, [this, globalPos] {
    auto* zoomSetup = findChild<ZoomSetupDialog*>("ZoomSetup");
    // Made on first use as a child of the window, which is where the search above looks for it
    // next time.
    if (!zoomSetup) zoomSetup = new ZoomSetupDialog(*workspace_, this);
    OpenAtPointer(*zoomSetup, globalPos);
  });
  menu.exec(globalPos);
}

void MainWindow::OpenFromMenuButton(QDialog& dialog, int button) {
  // No layout or a number outside the menu means that there is no button to grow from, and nothing
  // opens.
  if (!layout_ || button < 0 || button >= MenuButtonCount) return;
  const QWidget* b = menu_->button(button);
  const QPoint topLeft = b->mapTo(menuFrame_, QPoint(0, 0));
  auto twips = [](QRect r) {
    return TwipRect{r.x() * TwipsPerPixel, r.y() * TwipsPerPixel, r.width() * TwipsPerPixel,
                    r.height() * TwipsPerPixel};
  };
  // Everything goes in as twips: the window's frame on the screen, the menu frame's place from the
  // layout and the button within the menu frame.
  const DialogPlacement p =
      PlaceFromMenuButton(twips(frameGeometry()), layout_->menuFrame, twips(QRect(topLeft, b->size())),
                          dialog.width() * TwipsPerPixel, dialog.height() * TwipsPerPixel);
  auto pixels = [](const TwipRect& r) {
    return QRect(qRound(r.left / TwipsPerPixel), qRound(r.top / TwipsPerPixel), qRound(r.width / TwipsPerPixel),
                 qRound(r.height / TwipsPerPixel));
  };
  dialog.move(pixels(p.dialog).topLeft());
  // The start rectangle is handed over before the dialog grows from it. exec() then blocks, so the
  // closing sound and the shrinking come after the user has finished.
  animForm_->setInitLocation(pixels(p.start));
  sounds_->Play("open.wav");
  animForm_->AnimateTo(dialog);
  dialog.exec();
  sounds_->Play("close.wav");
  animForm_->AnimateBack(dialog);
}

}  // namespace curvella
