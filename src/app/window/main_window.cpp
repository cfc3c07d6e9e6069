/*
 * Builds the window's widgets, lays them out for its size and takes them down in a fixed order.
 * Construction makes the widgets first, because the controllers hold references to them, and runs
 * start-up last. A resize is measured in twips, turned into a layout and applied in pixels; the
 * settings frame and the axes join in only once started_ is set. A fresh drawing surface after a
 * resize makes the window point the draw target at it again.
 */
#include "app/window/main_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/window/anim_form.h"
#include "app/window/centre_marker.h"
#include "app/window/controllers/file_controller.h"
#include "app/window/controllers/print_controller.h"
#include "app/window/controllers/settings_controller.h"
#include "app/window/controllers/tool_controller.h"
#include "app/window/controllers/undo_controller.h"
#include "app/window/controllers/view_controller.h"
#include "app/window/dialog_opener.h"
#include "app/window/draw_box.h"
#include "app/window/draw_rulers.h"
#include "app/window/file_drop.h"
#include "app/window/gui_draw_hooks.h"
#include "app/window/help/help_controller.h"
#include "app/window/panels/formula_wheel.h"
#include "app/window/panels/menu_panel.h"
#include "app/window/panels/status_panel.h"
#include "app/window/sliders/slider_controller.h"
#include "app/window/tutorial/sample_typing.h"
#include "app/window/tutorial/tutorial_controller.h"
#include "app/window/window_keys.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "editor/ui/formula_row.h"
#include "platform/sound_player.h"
#include "plot/ui/settings_panel.h"

namespace curvella {

namespace {

// Position and size are rounded separately. A negative size becomes 0, while a negative position
// is kept.
QRect Pixels(const TwipRect& r) {
  return QRect(qRound(r.left / TwipsPerPixel), qRound(r.top / TwipsPerPixel), qMax(0, qRound(r.width / TwipsPerPixel)),
               qMax(0, qRound(r.height / TwipsPerPixel)));
}

}  // namespace

// qtPrompts_ is declared before workspace_, so it exists when the workspace is given it.
MainWindow::MainWindow(StartupOptions options)
    : options_(options),
      qtPrompts_(this),
      workspace_(std::make_unique<Workspace>(options.prompts ? *options.prompts : qtPrompts_)) {
  // The variable can only switch quick on; any value but "1" leaves the caller's choice. It is
  // read before the animation, the sounds and start-up depend on it.
  if (qEnvironmentVariable("CURVELLA_QUICK_START") == "1") options_.quick = true;
  setObjectName("Algebra");
  setWindowTitle("Curvella");
  BuildWindow();
  WireFormulaPanel();
  BuildControllers();
  ConnectControllers();
  BuildKeysAndDrop();
  animForm_->setQuick(options_.quick);
  sounds_->setMuted(options_.quick);
  ConnectTimers();
  Startup();
  // What start-up set up is where the history begins.
  undo_->Clear();
}

MainWindow::~MainWindow() {
  // The widgets hold references into the workspace: they go first, after
  // what follows their edits.
  sliders_.reset();
  // Taking the central widget passes its ownership here, and deleting it takes all the frames
  // inside along while workspace_ still exists.
  delete takeCentralWidget();
  // The list went with the central widget, so formulaList() gives null while the remaining members
  // are destroyed.
  formulaList_ = nullptr;
}

void MainWindow::BuildWindow() {
  central_ = new QWidget(this);
  central_->setObjectName("AlgebraClient");
  // Without tracking, moves with no button held would not arrive, and eventFilter would miss them.
  central_->setMouseTracking(true);
  central_->installEventFilter(this);
  setCentralWidget(central_);

  titleFrame_ = new QWidget(central_);
  titleFrame_->setObjectName("TitleFrame");
  titleLabel_ = new QLabel(titleFrame_);
  titleLabel_->setObjectName("TitleShape");
  titleLabel_->setAlignment(Qt::AlignCenter);
  titleLabel_->setStyleSheet(
      "border: 2px solid rgb(0, 70, 140); background: rgb(225, 235, 250); color: rgb(0, 50, 120);"
      "font: bold 13pt 'DejaVu Sans';");

  formulaList_ = new FormulaList(workspace_->formulaRows(), central_);
  new FormulaWheel(*formulaList_);

  BuildDrawFrame();
  BuildMenuFrame();

  // Both are given the window, not central_, so they outlast the central widget and the
  // controllers that refer to them.
  animForm_ = new AnimForm(this);
  sounds_ = new SoundPlayer(this);
}

void MainWindow::BuildDrawFrame() {
  drawFrame_ = new QWidget(central_);
  drawFrame_->setObjectName("DrawFrame");
  drawTabs_ = new QTabBar(drawFrame_);
  drawTabs_->setObjectName("DrawTabStrip");
  drawTabs_->addTab("2D");
  drawTabs_->addTab("3D");
  drawTabs_->setExpanding(false);
  // Connected after the tabs are added: the first addTab makes its tab current and signals it,
  // which would call SelectDrawTab before the areas exist. The order of adding makes index 1 the
  // 3D tab.
  connect(drawTabs_, &QTabBar::currentChanged, this, [this](int tab) { SelectDrawTab(tab == 1); });

  drawBox_ = new DrawBox("DrawBox", drawFrame_);
  drawBox3D_ = new DrawBox("DrawBox3D", drawFrame_);
  drawBox3D_->hide();
  for (DrawBox* box : {drawBox_, drawBox3D_}) {
    connect(box, &DrawBox::cleared, this, [this, box] {
      workspace_->draw.shown.Cleared(box == drawBox3D_);
      // The points belong to the graphs they were found on.
      if (box == drawBox_) workspace_->readout.points = {};
    });
    connect(box, &DrawBox::resized, this, [this] {
      // DrawTarget is a plain pointer, and the resize may just have destroyed the surface it
      // pointed to. It is taken from the area the view shows, whichever of the two was resized.
      workspace_->draw.DrawTarget = &drawBox(workspace_->view.View3D)->surface();
      if (started_ && workspace_->draw.pass != PassState::Drawing) InitBothAxis();
    });
  }
  rulers_ = std::make_unique<DrawRulers>(workspace_->view, workspace_->eval, *drawFrame_);
  centreMarker_ = new CentreMarker(drawFrame_);
}

void MainWindow::BuildMenuFrame() {
  menuFrame_ = new QWidget(central_);
  menuFrame_->setObjectName("MenuFrame");
  menu_ = new MenuPanel(menuFrame_);
  notePad_ = new QGroupBox("Note Pad", menuFrame_);
  notePad_->setObjectName("NoteFrame");
  auto* note = new QPlainTextEdit(notePad_);
  note->setObjectName("NoteText");
  auto* noteLayout = new QVBoxLayout(notePad_);
  noteLayout->setContentsMargins(6, 2, 6, 6);
  noteLayout->addWidget(note);
  status_ = new StatusPanel(menuFrame_);
}

void MainWindow::ApplyLayout(const WindowLayout& L) {
  titleFrame_->setGeometry(Pixels(L.titleFrame));
  titleLabel_->setGeometry(Pixels(L.titleShape));
  formulaList_->setGeometry(Pixels(L.formulaPanel));
  drawFrame_->setGeometry(Pixels(L.drawFrame));
  drawTabs_->setGeometry(0, 0, Pixels(L.tabStrip).width(), drawTabs_->sizeHint().height());
  // This goes through view_ unchecked, so the first layout has to come after the controllers are
  // built.
  view_->PlaceTopButtons(Pixels(L.topButtons).x());
  const QRect area = Pixels(L.drawArea);
  // The areas share one rectangle. Qt holds back the resize event of a hidden one until it is
  // shown.
  drawBox_->setGeometry(area);
  drawBox3D_->setGeometry(area);
  rulers_->setGeometry(Pixels(L.rulerH), Pixels(L.rulerV));
  centreMarker_->setGeometry(Pixels(L.centreMarker));
  menuFrame_->setGeometry(Pixels(L.menuFrame));
  menu_->setGeometry(Pixels(L.menu));
  notePad_->setGeometry(Pixels(L.notePad));
  notePad_->setVisible(L.notePadVisible);
  status_->setGeometry(Pixels(L.infoPanel));
  // It comes after the formula panel has its new geometry, because it measures the list and the
  // frame inside that panel.
  if (started_) PlaceSettingsFrame(L.settings);
}

// The settings frame shows whole or not at all: where its controls would
// leave the list less than two rows, it hides and the list takes the room.
// The scan boxes take their short captions also where the long ones do not
// fit beside the draw list.
void MainWindow::PlaceSettingsFrame(const SettingsFrameLayout& settings) {
  QWidget* frame = settings_->panel();
  const auto setCaptions = [frame](const std::string& h, const std::string& v) {
    for (int k = 0; k < 2; ++k) {
      // The index is part of the object name: 0 takes the first caption, 1 the second. A box that
      // is not found is skipped.
      if (auto* check = frame->findChild<QCheckBox*>(QStringLiteral("ComplexityCheck(%1)").arg(k)))
        check->setText(QString::fromStdString(k == 0 ? h : v));
    }
  };
  // The layout's captions are put back first, so that a window made wider again loses the short
  // ones set below.
  setCaptions(settings.checkHCaption, settings.checkVCaption);
  frame->setVisible(settings.visible);
  if (!settings.visible) return;
  // Qt lays out lazily, and a frame just shown has no current size yet; without this the checks
  // below would measure the old arrangement.
  formulaList_->layout()->activate();
  if (frame->width() < frame->minimumSizeHint().width()) setCaptions("H", "V");
  const QWidget* list = formulaList_->findChild<QWidget*>(QStringLiteral("EqContainerFrame"));
  const auto* row = qobject_cast<const FormulaRow*>(formulaList_->box(0)->parentWidget());
  const bool squeezed = frame->height() < frame->sizeHint().height();
  // With rows 30 pixels high, a list of 59 pixels hides the frame and one of 60 keeps it. If the
  // list or the row is not found, only the squeezed frame decides.
  if (squeezed || (list && row && list->height() < 2 * row->rowHeight())) frame->hide();
}

void MainWindow::RearrangeForm() {
  // The height is the central widget's, so what the window places around it does not count.
  double W = width() * TwipsPerPixel, H = centralWidget()->height() * TwipsPerPixel;
  // A window too small to lay out keeps its arrangement; the very first one
  // gets the arrangement of the smallest window that is laid out.
  if (!layout_) {
    W = std::max(W, MinLayoutWidth);
    H = std::max(H, MinLayoutHeight);
  }
  const auto L = LayoutFor(W, H);
  if (!L) return;
  layout_ = L;
  ApplyLayout(*L);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const double W = width() * TwipsPerPixel, H = centralWidget()->height() * TwipsPerPixel;
  // A resize turned down here leaves lastW_ and lastH_ alone, so the next one is compared with the
  // last size handled and small steps can add up.
  if (!ResizeNeedsLayout(W, H, lastW_, lastH_)) return;
  RearrangeForm();
  // A running pass is still painting, so the axes are left alone; the timer below starts all the
  // same.
  if (started_ && workspace_->draw.pass != PassState::Drawing) {
    InitBothAxis();
    settings_->ApplyAxisSettings();
  }
  if (started_) resizeRedrawTimer_.start();
  lastW_ = W;
  lastH_ = H;
  // The sample is typed only once the window has had its first layout, and never a second time.
  if (firstResize_) {
    firstResize_ = false;
    if (!options_.sampleAtOnce) sampleTyping_->Start();
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The move is only observed here; what becomes of it is left to the base class.
  if (event->type() == QEvent::MouseMove && watched == central_) {
    menu_->RestoreHotMenuButton();
    view_->PointerLeftButtons();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace curvella
