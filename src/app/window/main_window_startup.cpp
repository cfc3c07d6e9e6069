// The start-up in its fixed order, the speed measurement and shutdown.
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>

#include "app/version.h"
#include "app/window/controllers/file_controller.h"
#include "app/window/controllers/settings_controller.h"
#include "app/window/controllers/view_controller.h"
#include "app/window/draw_box.h"
#include "app/window/gui_draw_hooks.h"
#include "app/window/main_window.h"
#include "app/window/panels/menu_panel.h"
#include "app/window/panels/status_panel.h"
#include "app/window/startup_windows.h"
#include "app/window/tutorial/sample_typing.h"
#include "editor/ui/formula_list.h"
#include "platform/sound_player.h"
#include "plot/axis_framing.h"
#include "plot/draw_driver.h"
#include "plot/progress.h"
#include "plot/speed_measure.h"
#include "view/axis_derivation.h"
#include "view/init_axis_param.h"
#include "view/range_settings.h"

namespace curvella {

namespace {
// How long the splash stays up in a normal start; a quick start skips the wait.
constexpr int SplashMs = 4000;
}

// Without a screen, 1024 by 768 is assumed. The width option replaces the width alone: 800 on a
// 1920 by 1080 screen gives 800 by 1080 at the same origin.
QRect MainWindow::ScreenRect() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  QRect r = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  if (options_.screenWidth > 0) r.setWidth(options_.screenWidth);
  return r;
}

// Expects the controllers to be built, since settings_, view_ and hooks_ are dereferenced on the
// way. started_ turns true only near the end, when all steps are through.
void MainWindow::Startup() {
  versionText_ = QString::fromStdString(VersionText(CurrentVersion));
  titleLabel_->setText("Curvella " + versionText_);
  SetStartupDefaults(*workspace_, axis3D_);
  const QRect screen = ScreenRect();
  // Four fifths of the screen width at a 720 to 486 shape. Multiplying before dividing matters in
  // whole numbers, as 486 / 720 alone would be 0. A width of 1920 gives 1536, then 1536 * 486 /
  // 720 = 1036.
  const int restoredWidth = screen.width() * 8 / 10;
  resize(restoredWidth, restoredWidth * 486 / 720);

  bug_.add("Initializing", true);
  Splash splash(versionText_, this);
  if (!options_.quick) {
    splash.move(screen.center() - splash.rect().center());
    splash.show();
  }
  // The event loop is not relied on yet, so pending events are handled by hand to get the splash
  // painted before the longer steps.
  QApplication::processEvents();
  // Must come before the sounds and icons are set up, as both take their paths from folders_.
  folders_ = FindProgramFolders(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

  bug_.add("Validating resolution...", false);
  ValidateResolution();
  bug_.add("done", true);

  bug_.add("Declaring variables...", false);
  SetStartupDefaults(*workspace_, axis3D_);
  bug_.add("done", true);

  bug_.add("Initializing project directories...", false);
  sounds_->setFolder(QDir(folders_.data.filePath("sounds")));
  sounds_->setModule(folders_.soundModule);
  bug_.add("done", true);
  move(screen.topLeft());

  bug_.add("Rearranging form...", true);
  RearrangeForm();
  bug_.add("Loading icons...", true);
  LoadIcons();
  bug_.add("Filling formula text...", true);
  bug_.add("Initializing axis...", true);
  InitBothAxis();
  bug_.add("Initializing matrix...", true);
  workspace_->transform = TransformState{};
  bug_.add("Setting range...", true);
  FullRange(workspace_->viewSlice());
  bug_.add("Initializing progressbar...", true);
  InitPerc(workspace_->draw.progress, *hooks_);
  bug_.add("Enforcing new axis setting...", true);
  settings_->ApplyAxisSettings();
  bug_.add("Displaying update info...", true);
  UpdateStatus();
  bug_.add("Loading page...", true);
  bug_.add("Setting current draw box...", true);
  // The target is a plain pointer into drawBox_, so it holds only as long as that widget lives.
  workspace_->draw.DrawTarget = &drawBox_->surface();
  bug_.add("Filling Color Combo...", false);
  bug_.add("done", true);
  bug_.add("Updating setting frame...", true);
  // Without a layout the argument is true; with one, its own visible flag decides.
  settings_->FillSettingFrame(!layout_ || layout_->settings.visible);
  // The tick is set in the data first, so that syncRows finds it there.
  workspace_->equations.boxes[0].ticked = true;
  formulaList_->syncRows();

  bug_.add("Starting timer...", true);
  if (!options_.quick) ShowSplashWhile(SplashMs);
  bug_.add("Updating speed...", true);
  UpdateSpeed();
  splash.hide();
  QApplication::processEvents();
  bug_.add("Initialization completed successfully!", true);
  started_ = true;
  // Started this late because the processEvents calls above would already deliver its ticks in the
  // middle of start-up.
  statusRefreshTimer_.start();
  if (options_.sampleAtOnce) sampleTyping_->TypeAll();
}

// Waits in short turns instead of one long sleep, so the splash and the window keep painting. The
// 10 ms sleep keeps the loop from using a whole processor core. The wait can overrun by the length
// of one turn.
void MainWindow::ShowSplashWhile(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

void MainWindow::ValidateResolution() {
  const double widthTwips = ScreenRect().width() * TwipsPerPixel;
  QFile marker(ResWarnMarker);
  // The marker's content is not read; whether it opens is all that counts. The file closes when
  // the function returns.
  const bool readable = marker.open(QIODevice::ReadOnly);
  if (!ResolutionWarningDue(widthTwips, false, readable)) return;
  ResWarn warning(this);
  if (options_.quick) return;  // no one to answer a quick start
  warning.exec();
}

void MainWindow::LoadIcons() {
  const QDir icons(folders_.data.filePath("icons"));
  menu_->LoadPictures(icons);
  view_->LoadPictures(icons);
}

// Both areas get fresh empty axes; the current mode's view is derived last.
void MainWindow::InitBothAxis() {
  Workspace& ws = *workspace_;
  const bool view3D = ws.view.View3D;
  AxisFraming(ws.viewSlice()).Frame(drawBox3D_->surface(), true);
  // The height and width are outputs that InitAxisParam demands and nobody needs here, so they
  // stay inside the lambda and only the ruler layout comes out.
  const RulerLayout rulers = [&] {
    float height = 0, width = 0;
    return InitAxisParam(ws.viewSlice(), drawBox_->surface(), false, height, width);
  }();
  // In 3D mode the flat framing above must not have the last word on the view, so it is derived
  // once more and the rulers are taken from it instead.
  if (view3D) InitAxisVal(ws.viewSlice(), drawBox_->surface());
  PlaceRulers(view3D ? RulersFor(ws.view, true) : rulers);
  drawBox_->update();
  drawBox3D_->update();
}

void MainWindow::UpdateStatus() { status_->UpdateStatus(*workspace_, drawTabs_->currentIndex() == 1); }

void MainWindow::UpdateSpeed() {
  QElapsedTimer clock;
  clock.start();
  // The clock is passed as a function giving seconds, so 2,500,000 ns reads as 0.0025.
  const double speed = MeasureSpeed(drawBox_->surface(), 0, bug_, [&] { return clock.nsecsElapsed() / 1e9; });
  status_->ShowSpeed(speed);
  bug_.add("Caption updated", true);
  bug_.add("UpdateSpeed - END", true);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!files_->ConfirmExit()) {
    event->ignore();
    return;
  }
  // Raised before quitting so that a pass still under way can see it and end. The explicit quit
  // ends the program even if another window is open.
  workspace_->draw.StopDrawing = true;
  event->accept();
  QApplication::quit();
}

}  // namespace curvella
