#include "app/main_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/anim_form.h"
#include "app/centre_marker.h"
#include "app/dialog_opener.h"
#include "app/draw_box.h"
#include "app/draw_rulers.h"
#include "app/file_controller.h"
#include "app/gui_draw_hooks.h"
#include "app/help_controller.h"
#include "app/menu_panel.h"
#include "app/print_controller.h"
#include "app/sample_typing.h"
#include "app/settings_controller.h"
#include "app/sound_player.h"
#include "app/status_panel.h"
#include "app/tool_controller.h"
#include "app/tutorial_controller.h"
#include "app/view_controller.h"
#include "document/ui/formula_list.h"
#include "editor/formula_box.h"
#include "plot/draw_driver.h"
#include "plot/ui/settings_panel.h"
#include "tools/zoom_commands.h"

namespace curvella {

namespace {

QRect Pixels(const TwipRect& r) {
  return QRect(qRound(r.left / TwipsPerPixel), qRound(r.top / TwipsPerPixel),
               qMax(0, qRound(r.width / TwipsPerPixel)), qMax(0, qRound(r.height / TwipsPerPixel)));
}

}  // namespace

MainWindow::MainWindow(StartupOptions options)
    : options_(options),
      qtPrompts_(this),
      workspace_(std::make_unique<Workspace>(options.prompts ? *options.prompts : qtPrompts_)) {
  if (qEnvironmentVariable("CURVELLA_QUICK_START") == "1") options_.quick = true;
  setObjectName("Algebra");
  setWindowTitle("Curvella");
  BuildWindow();
  WireFormulaPanel();
  BuildControllers();
  ConnectControllers();
  animForm_->setQuick(options_.quick);
  sounds_->setMuted(options_.quick);
  ConnectTimers();
  Startup();
}

MainWindow::~MainWindow() {
  // The widgets hold references into the workspace: they go first.
  delete takeCentralWidget();
  formulaList_ = nullptr;
}

void MainWindow::BuildWindow() {
  central_ = new QWidget(this);
  central_->setObjectName("AlgebraClient");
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

  formulaList_ = new FormulaList(*workspace_, central_);

  BuildDrawFrame();
  BuildMenuFrame();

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
  connect(drawTabs_, &QTabBar::currentChanged, this, [this](int tab) { SelectDrawTab(tab == 1); });

  drawBox_ = new DrawBox("DrawBox", drawFrame_);
  drawBox3D_ = new DrawBox("DrawBox3D", drawFrame_);
  drawBox3D_->hide();
  for (DrawBox* box : {drawBox_, drawBox3D_}) {
    connect(box, &DrawBox::resized, this, [this] {
      workspace_->draw.DrawTarget = &drawBox(workspace_->view.View3D)->surface();
      if (started_ && !workspace_->draw.IsDrawing) InitBothAxis();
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

// The formula panel's commands reach the window; the sample is typed into
// its current box.
void MainWindow::WireFormulaPanel() {
  FormulaList* list = formulaList_;
  connect(list, &FormulaList::drawRequested, this, &MainWindow::DrawButtonClicked);
  connect(list, &FormulaList::stopDrawingRequested, this, &MainWindow::StopDrawing);
  connect(list, &FormulaList::clearRequested, this, &MainWindow::ClearDrawing);
  connect(list, &FormulaList::zoomInRequested, this, [this] { TopButtonCommand(0); });
  connect(list, &FormulaList::zoomOutRequested, this, [this] { TopButtonCommand(1); });
  connect(list, &FormulaList::axisCenterRequested, this, [this] { TopButtonCommand(3); });
  connect(this, &MainWindow::drawCaptionChanged, list->drawButton(), &QPushButton::setText);
  // New tables show their points as big dots.
  list->setTableDrawAttHook([this](int row) {
    DrawAtt& att = workspace_->drawAtt.DrawAtt2D[row];
    att.DrawMode = DrawPoints;
    att.DrawWidth = 5;
  });
  sampleTyping_ = std::make_unique<SampleTyping>([list](QChar c) {
    // Inserted as it stands: typed keys would expand s into sin.
    if (FormulaBox* box = list->currentBox()) box->insertAtCaret(QString(c));
  });
}

void MainWindow::FocusFormulaBox(int slot) {
  workspace_->equations.CurrentEq = static_cast<std::int16_t>(slot);
  if (FormulaBox* box = formulaList_->box(slot)) box->setFocus();
}

void MainWindow::BuildControllers() {
  Workspace& ws = *workspace_;
  opener_ = std::make_unique<DialogOpener>(*this, *menu_, layout_, *animForm_, *sounds_);
  files_ = std::make_unique<FileController>(ws, *formulaList_, *statusBar(), programFolder_, *this);
  help_ = std::make_unique<HelpController>(*this, *formulaList_, programFolder_, versionText_, *opener_);
  settings_ = std::make_unique<SettingsController>(ws, *this, *central_, *formulaList_, *drawBox_, *drawBox3D_,
                                                   *opener_);
  hooks_ = std::make_unique<GuiDrawHooks>(
      *status_, GuiDrawHooks::Window{[this] {
                                       drawBox_->repaint();
                                       drawBox3D_->repaint();
                                     },
                                     [this](int slot) { FocusFormulaBox(slot); },
                                     [this](bool view3D) { SelectDrawTab(view3D); }});
  hooks_->setQuick(options_.quick);
  view_ = std::make_unique<ViewController>(ws, *this, *drawFrame_, *drawBox_, *drawBox3D_, *menu_, *opener_,
                                           *sounds_);
  tools_ = std::make_unique<ToolController>(ws, *this, *formulaList_, *drawBox_, *drawBox3D_, *hooks_, *view_,
                                            *menu_, *opener_, *centreMarker_, options_.quick);
  print_ = std::make_unique<PrintController>(ws, *this, programFolder_, *drawBox_, *drawBox3D_, *opener_);
  tutorial_ = std::make_unique<TutorialController>(ws.prompts, *this, *menu_, *formulaList_, options_.quick);
}

void MainWindow::ConnectControllers() {
  connect(menu_, &MenuPanel::commandRequested, this, &MainWindow::RunMenuCommand);
  menu_->setToolActive([this](int button) { return tools_->ToolActive(button); });
  connect(this, &MainWindow::helpRequested, help_.get(), &HelpController::ShowKeyword);
  connect(settings_.get(), &SettingsController::helpRequested, this, &MainWindow::helpRequested);
  connect(view_.get(), &ViewController::helpRequested, this, &MainWindow::helpRequested);
  connect(tools_.get(), &ToolController::helpRequested, this, &MainWindow::helpRequested);

  connect(files_.get(), &FileController::documentReplacing, this, [this] { sampleTyping_->Stop(); });
  connect(files_.get(), &FileController::axesReset, this, [this] {
    settings_->ApplyAxisSettings();
    settings_->ReloadAxisSetup();
    InitBothAxis();
  });
  connect(files_.get(), &FileController::axesLoaded, this, [this] {
    settings_->ReloadAxisSetup();
    InitBothAxis();
  });
  connect(settings_.get(), &SettingsController::axesChanged, this, &MainWindow::InitBothAxis);
  connect(settings_.get(), &SettingsController::clearRequested, this, &MainWindow::ClearDrawing);
  connect(view_.get(), &ViewController::redrawRequested, this, &MainWindow::DrawButtonClicked);
  connect(view_.get(), &ViewController::clearRequested, this, &MainWindow::ClearDrawing);
  connect(view_.get(), &ViewController::drawSheetMenuRequested, settings_.get(),
          &SettingsController::ShowDrawSheetMenu);
  connect(view_.get(), &ViewController::axisSetup3DRequested, settings_.get(), &SettingsController::OpenAxisSetup3D);
  connect(view_.get(), &ViewController::pointerHandled, tools_.get(), &ToolController::ShowReadout);
  connect(tools_.get(), &ToolController::redrawRequested, this, &MainWindow::DrawButtonClicked);

  connect(tutorial_.get(), &TutorialController::commandRequested, this, &MainWindow::RunMenuCommand);
  connect(tutorial_.get(), &TutorialController::clearAxes2DRequested, this, [this] {
    ClearCommand(*workspace_, {&drawBox_->surface(), &drawBox3D_->surface()}, false);
    drawBox_->update();
  });
  // A pass the user started during a pause is left to run.
  connect(tutorial_.get(), &TutorialController::drawRequested, this, [this] {
    if (drawCaption_ == "Draw") DrawButtonClicked();
  });
}

SettingsPanel* MainWindow::settingsPanel() const { return settings_->panel(); }

bool MainWindow::OpenFile(const QString& path) { return files_->OpenFile(path); }

QString MainWindow::currentFile() const { return files_->currentFile(); }

void MainWindow::RunMenuCommand(MenuCommand command) {
  switch (HandlerOf(command)) {
    case MenuHandler::Files: files_->Run(command); break;
    case MenuHandler::Help: help_->Run(command); break;
    case MenuHandler::Settings: settings_->Run(command); break;
    case MenuHandler::View: view_->Run(command); break;
    case MenuHandler::Print: print_->Run(command); break;
    case MenuHandler::Tools: tools_->Run(command); break;
    case MenuHandler::None: break;
  }
}

void MainWindow::TopButtonCommand(int button) { view_->TopButtonCommand(button); }

void MainWindow::ApplyLayout(const WindowLayout& L) {
  titleFrame_->setGeometry(Pixels(L.titleFrame));
  titleLabel_->setGeometry(Pixels(L.titleShape));
  formulaList_->setGeometry(Pixels(L.formulaPanel));
  drawFrame_->setGeometry(Pixels(L.drawFrame));
  drawTabs_->setGeometry(0, 0, Pixels(L.tabStrip).width(), drawTabs_->sizeHint().height());
  view_->PlaceTopButtons(Pixels(L.topButtons).x());
  const QRect area = Pixels(L.drawArea);
  drawBox_->setGeometry(area);
  drawBox3D_->setGeometry(area);
  rulers_->setGeometry(Pixels(L.rulerH), Pixels(L.rulerV));
  centreMarker_->setGeometry(Pixels(L.centreMarker));
  menuFrame_->setGeometry(Pixels(L.menuFrame));
  menu_->setGeometry(Pixels(L.menu));
  notePad_->setGeometry(Pixels(L.notePad));
  notePad_->setVisible(L.notePadVisible);
  status_->setGeometry(Pixels(L.infoPanel));
  if (started_) settings_->panel()->setVisible(L.settings.visible);
}

void MainWindow::RearrangeForm() {
  const auto L = LayoutFor(width() * TwipsPerPixel, centralWidget()->height() * TwipsPerPixel);
  if (!L) return;
  layout_ = L;
  ApplyLayout(*L);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const double W = width() * TwipsPerPixel, H = centralWidget()->height() * TwipsPerPixel;
  if (!ResizeNeedsLayout(W, H, lastW_, lastH_)) return;
  RearrangeForm();
  if (started_ && !workspace_->draw.IsDrawing) {
    InitBothAxis();
    settings_->ApplyAxisSettings();
  }
  lastW_ = W;
  lastH_ = H;
  if (firstResize_) {
    firstResize_ = false;
    if (!options_.sampleAtOnce) sampleTyping_->Start();
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove && watched == central_) {
    menu_->RestoreHotMenuButton();
    view_->PointerLeftButtons();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace curvella
