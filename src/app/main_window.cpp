/*
 * Builds the main window's widget tree, places it from a calculated layout and keeps it in step
 * with the window's size. The constructor makes the widgets first, then wires the commands and
 * tools to them, connects the timers and runs the start-up last. Each resize that matters
 * calculates a new layout, applies it to the widgets and, once start-up is over and no pass is
 * drawing, sets up the axes again. The workspace is shared by the widgets and the drawing code, so
 * it outlives the central widget.
 */
#include "app/main_window.h"
#include "app/main_window_wiring.h"

#include "document/ui/formula_list.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>

#include "app/anim_form.h"
#include "app/draw_box.h"
#include "app/gui_draw_hooks.h"
#include "app/icon_art.h"
#include "app/image_button.h"
#include "app/menu_panel.h"
#include "app/sound_player.h"
#include "app/status_panel.h"
#include "plot/ui/settings_panel.h"

namespace curvella {

namespace {

// Rounds each edge and extent on its own. A negative width or height becomes 0, so a layout with
// no room left for a part gives an empty rectangle.
QRect Pixels(const TwipRect& r) {
  return QRect(qRound(r.left / TwipsPerPixel), qRound(r.top / TwipsPerPixel),
               qMax(0, qRound(r.width / TwipsPerPixel)), qMax(0, qRound(r.height / TwipsPerPixel)));
}

// The blinking centre marker: a circle in a square.
class CentreMarker : public QWidget {
 public:
  explicit CentreMarker(QWidget* parent) : QWidget(parent) {
    setObjectName("CenterMarker");
    // The marker lies over the drawing area, so mouse events have to pass through it to the widget
    // below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool bright = property("bright").toBool();
    p.setPen(QPen(bright ? QColor(0, 224, 224) : QColor(0, 192, 192), 2));
    // The pen is 2 pixels wide and centred on the outline; moving the square in by 1 keeps the
    // whole stroke inside the widget.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    p.drawEllipse(rect().adjusted(4, 4, -4, -4));
  }
};

}  // namespace

MainWindow::MainWindow(StartupOptions options)
    : options_(options),
      qtPrompts_(this),
      workspace_(std::make_unique<Workspace>(options.prompts ? *options.prompts : qtPrompts_)) {
  // The environment variable can only switch quick mode on; any other value leaves the caller's
  // option as it is.
  if (qEnvironmentVariable("CURVELLA_QUICK_START") == "1") options_.quick = true;
  setObjectName("Algebra");
  setWindowTitle("Curvella");
  // Has to come first: the hooks below take a reference to the status panel made here, and their
  // callbacks use the drawing areas.
  BuildWindow();
  WireFormulaPanel();
  WireFileCommands();
  WireHelp();
  BuildSettings();
  hooks_ = std::make_unique<GuiDrawHooks>(
      *status_, GuiDrawHooks::Window{[this] {
                                       // repaint() paints at once, whereas update() would wait for
                                       // the event loop, which a running pass may be holding up.
                                       drawBox_->repaint();
                                       drawBox3D_->repaint();
                                     },
                                     [this](int slot) { FocusFormulaBox(slot); },
                                     [this](bool view3D) { SelectDrawTab(view3D); }});
  hooks_->setQuick(options_.quick);
  WireViewCommands();
  WireTools();
  WirePrint();
  WireTutorial();
  animForm_->setQuick(options_.quick);
  sounds_->setMuted(options_.quick);
  ConnectTimers();
  Startup();
}

MainWindow::~MainWindow() {
  // The widgets hold references into the workspace: they go first.
  delete takeCentralWidget();
  // The list was a child of the central widget and has just been deleted with it.
  formulaList_ = nullptr;
}

void MainWindow::BuildWindow() {
  central_ = new QWidget(this);
  central_->setObjectName("AlgebraClient");
  // Without tracking, moves arrive only while a button is pressed, and eventFilter could not tell
  // that the pointer has left the menu and top buttons.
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
  textFrame_ = formulaList_;

  BuildDrawFrame();
  BuildMenuFrame();

  fileName_ = new QLabel("File Name:", this);
  fileName_->setObjectName("FileNamePanel");
  statusBar()->addWidget(fileName_, 1);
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
  // Connected after the tabs are added: adding the first one changes the current tab, and
  // SelectDrawTab would then use drawing areas that do not exist yet.
  connect(drawTabs_, &QTabBar::currentChanged, this, [this](int tab) { SelectDrawTab(tab == 1); });

  drawBox_ = new DrawBox("DrawBox", drawFrame_);
  drawBox3D_ = new DrawBox("DrawBox3D", drawFrame_);
  drawBox3D_->hide();
  for (DrawBox* box : {drawBox_, drawBox3D_}) {
    // A resize has destroyed the box's old surface, so the draw target is fetched again. It is
    // taken from the box of the current view, whichever box was resized. The axes wait until
    // start-up is over and are left alone during a pass.
    connect(box, &DrawBox::resized, this, [this] {
      workspace_->draw.DrawTarget = &drawBox(workspace_->view.View3D)->surface();
      if (started_ && workspace_->draw.pass != PassState::Drawing) InitBothAxis();
    });
  }

  for (int i = 0; i < 2; ++i) {
    rulers_[i] = new QSlider(i == 0 ? Qt::Horizontal : Qt::Vertical, drawFrame_);
    rulers_[i]->setObjectName(QString("Slider1(%1)").arg(i));
    rulers_[i]->setTickPosition(i == 0 ? QSlider::TicksBelow : QSlider::TicksRight);
    // The rulers only show a position, so the user cannot drag them.
    rulers_[i]->setEnabled(false);
  }
  // Values on the vertical ruler grow upwards, as on the y axis.
  rulers_[1]->setInvertedAppearance(true);
  centreMarker_ = new CentreMarker(drawFrame_);

  topStrip_ = new QWidget(drawFrame_);
  topStrip_->setObjectName("TopButtonStrip");
  topStrip_->setMouseTracking(true);
  topStrip_->installEventFilter(this);
  for (int i = 0; i < TopButtonCount; ++i) {
    auto* b = new ImageButton(i, QSize(TopIconSize + 2, TopIconSize + 2), topStrip_);
    b->setObjectName(QString("TopButton(%1)").arg(i));
    b->setToolTip(QString::fromUtf8(TopButtons[i].tip.data(), TopButtons[i].tip.size()));
    b->move(i * (TopIconSize + 2), 0);
    // Entering one button can change the look of the others, so all the looks are copied from the
    // shared state again.
    connect(b, &ImageButton::hovered, this, [this](int k) {
      TopButtonHover(topState_, k, workspace_->zoom.WindowZoomPending);
      for (int j = 0; j < 5; ++j) topButtons_[j]->setLook(topState_.Look[j]);
    });
    connect(b, &ImageButton::clicked, this, [this, i] { TopButtonCommand(i); });
    topButtons_[i] = b;
  }
}

void MainWindow::BuildMenuFrame() {
  menuFrame_ = new QWidget(central_);
  menuFrame_->setObjectName("MenuFrame");
  menu_ = new MenuPanel(menuFrame_);
  connect(menu_, &MenuPanel::commandRequested, this, &MainWindow::MenuCommand);
  notePad_ = new QGroupBox("Note Pad", menuFrame_);
  notePad_->setObjectName("NoteFrame");
  auto* note = new QPlainTextEdit(notePad_);
  note->setObjectName("NoteText");
  auto* noteLayout = new QVBoxLayout(notePad_);
  noteLayout->setContentsMargins(6, 2, 6, 6);
  noteLayout->addWidget(note);
  status_ = new StatusPanel(menuFrame_);
}

// The new panel takes over the old one's rectangle, and later layouts move it because ApplyLayout
// places whatever textFrame_ points to. show() is needed because setParent hides a widget.
void MainWindow::setFormulaPanel(QWidget* panel) {
  panel->setParent(central_);
  panel->setGeometry(textFrame_->geometry());
  panel->show();
  textFrame_->deleteLater();
  textFrame_ = panel;
}

void MainWindow::setToolActive(ToolActiveFn toolActive) {
  // The window's own copy is made before the function is moved into the menu; the other order
  // would leave it with an emptied one.
  toolActive_ = toolActive;
  menu_->setToolActive(std::move(toolActive));
}

void MainWindow::ApplyLayout(const WindowLayout& L) {
  titleFrame_->setGeometry(Pixels(L.titleFrame));
  titleLabel_->setGeometry(Pixels(L.titleShape));
  textFrame_->setGeometry(Pixels(L.formulaPanel));
  drawFrame_->setGeometry(Pixels(L.drawFrame));
  // The layout gives only the strip's width; the height is what the tab bar asks for in the
  // current style.
  drawTabs_->setGeometry(0, 0, Pixels(L.tabStrip).width(), drawTabs_->sizeHint().height());
  topStrip_->setGeometry(Pixels(L.topButtons).x(), 0, TopButtonCount * (TopIconSize + 2), TopIconSize + 2);
  const QRect area = Pixels(L.drawArea);
  drawBox_->setGeometry(area);
  // Both areas share one rectangle, since SelectDrawTab shows one and hides the other.
  drawBox3D_->setGeometry(area);
  rulers_[0]->setGeometry(Pixels(L.rulerH));
  rulers_[1]->setGeometry(Pixels(L.rulerV));
  centreMarker_->setGeometry(Pixels(L.centreMarker));
  menuFrame_->setGeometry(Pixels(L.menuFrame));
  menu_->setGeometry(Pixels(L.menu));
  notePad_->setGeometry(Pixels(L.notePad));
  notePad_->setVisible(L.notePadVisible);
  status_->setGeometry(Pixels(L.infoPanel));
  // Settings visibility follows the layout only after start-up.
  if (settingsPanel_ && started_) settingsPanel_->setVisible(L.settings.visible);
}

void MainWindow::RearrangeForm() {
  const auto L = LayoutFor(width() * TwipsPerPixel, centralWidget()->height() * TwipsPerPixel);
  // When no layout comes back for this size, the widgets and layout_ keep their previous state.
  if (!L) return;
  layout_ = L;
  ApplyLayout(*L);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The height is the central widget's, which leaves out the status bar.
  const double W = width() * TwipsPerPixel, H = centralWidget()->height() * TwipsPerPixel;
  // The last size is stored only after a layout, so small changes that are skipped add up against
  // the size last laid out.
  if (!ResizeNeedsLayout(W, H, lastW_, lastH_)) return;
  RearrangeForm();
  if (started_ && workspace_->draw.pass != PassState::Drawing) {
    InitBothAxis();
    ApplyAxisSettings();
  }
  lastW_ = W;
  lastH_ = H;
  // The first resize that needs a layout also starts typing the sample equation, unless the
  // options put it in at once.
  if (firstResize_) {
    firstResize_ = false;
    if (!options_.sampleAtOnce) timer5_.start();
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The buttons get the moves over themselves, so a move on the bare background means that the
  // pointer is off them and their hot look has to go. The event is still passed on.
  if (event->type() == QEvent::MouseMove && (watched == central_ || watched == topStrip_)) {
    menu_->RestoreHotMenuButton();
    TopButtonsLeft(topState_);
    for (int i = 0; i < TopButtonCount; ++i) topButtons_[i]->setLook(topState_.Look[i]);
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace curvella
