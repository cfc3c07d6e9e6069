/*
 * Shows the page to be printed and lets the user size, turn, label, save and print it. Refresh()
 * fits the page surface to the paper, then has DrawPage() draw on it; events run during that pass,
 * so a menu action or a close can arrive in the middle and ask it to stop. Labels live in labels_,
 * each with a QLabel floating above the page, and enter the page's own pixels only on saving or
 * printing. A closed window deletes itself once no pass is running.
 */
#include "print/ui/preview.h"

#include <QActionGroup>
#include <QBuffer>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>

#include "base/file_writer.h"
#include "document/file_commands.h"
#include "plot/draw_hooks.h"
#include "print/page_drawing.h"

namespace curvella {

namespace {

// Bitmaps as always, PNG offered beside them.
constexpr const char* PictureFilter = "Bitmap Files  (*.bmp);;PNG Files (*.png)|*.bmp";
constexpr const char* PrintFailedText = "An error occured while trying to print!";
// In the order of SizeFactors, so sizeIndex_ indexes both.
constexpr const char* SizeTexts[] = {"100%", "75%", "50%", "25%"};

}  // namespace

// The page (DrawBox): its picture, the border, and the pointer handed on.
class PreviewPage : public QWidget {
 public:
  PreviewPage(Preview& preview, QWidget* parent) : QWidget(parent), preview_(preview) {
    setObjectName("DrawBox");
    // Without tracking, moves arrive only while a button is held, but a label being moved follows
    // the bare pointer.
    setMouseTracking(true);
  }
  bool border = true;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, preview_.page().Composite());
    // drawRect() outlines one pixel beyond the given width and height, hence the shrinking. The
    // border is painted on the widget only, so saved and printed pages do not contain it.
    if (border) p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  void mouseMoveEvent(QMouseEvent* e) override { preview_.PagePointerMove(e->position().x(), e->position().y()); }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) preview_.PageClick();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton)
      preview_.PageRightRelease(e->position().toPoint().x(), e->position().toPoint().y());
  }

 private:
  Preview& preview_;
};

namespace {

// Events run at most every 15 ms, so closing the window can cancel.
class PreviewDrawHooks : public DrawHooks {
 public:
  explicit PreviewDrawHooks(QWidget& page) : page_(page) { sinceYield_.start(); }
  void Yield() override {
    if (sinceYield_.elapsed() < 15) return;
    // Handlers run here in the middle of a pass. Refresh() and closeEvent() therefore only ask the
    // pass to stop and leave the rest until it has returned.
    QCoreApplication::processEvents();
    // Restarted after the events, so time spent in handlers does not count towards the next 15 ms.
    sinceYield_.restart();
  }
  void Refresh() override { page_.update(); }
  bool PreviewShowing() const override { return true; }

 private:
  QWidget& page_;
  QElapsedTimer sinceYield_;
};

}  // namespace

Preview::Preview(ViewSlice view, PlotSlice plot, Prompts& prompts, PreviewContext context, QWidget* parent)
    : QMainWindow(parent), view_(view), plot_(plot), prompts_(prompts), context_(std::move(context)) {
  setObjectName("Preview");
  setWindowTitle("Preview");
  page_ = std::make_unique<QPainterSurface>(QSize(pageSize_.width, pageSize_.height));
  auto* central = new QWidget(this);
  auto* grid = new QGridLayout(central);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  viewport_ = new QWidget(central);
  viewport_->installEventFilter(this);
  pageWidget_ = new PreviewPage(*this, viewport_);
  pageWidget_->setFixedSize(pageSize_.width, pageSize_.height);
  for (int i = 0; i < 2; ++i) {
    auto* bar = new QScrollBar(i == 0 ? Qt::Horizontal : Qt::Vertical, central);
    bar->setObjectName(i == 0 ? "HScroll1" : "VScroll1");
    bar->setRange(-10, 10);
    connect(bar, &QScrollBar::valueChanged, this, [this] { PlacePage(); });
    scrollBars_[i] = bar;
  }
  grid->addWidget(viewport_, 0, 0);
  grid->addWidget(scrollBars_[1], 0, 1);
  grid->addWidget(scrollBars_[0], 1, 0);
  setCentralWidget(central);
  for (int i = 0; i < PreviewLabelCount; ++i) {
    // A child of the page widget, so its position is in page pixels and scrolling carries it
    // along.
    auto* label = new QLabel(pageWidget_);
    label->setObjectName(QString("Label(%1)").arg(i));
    label->installEventFilter(this);
    label->hide();
    labelWidgets_[i] = label;
  }
  BuildMenus();
  // Sizes the page without drawing it; the first resizeEvent() queues the first drawing.
  SizePage();
}

Preview::~Preview() = default;

QMenu* Preview::SizeMenu(QMenu* parent) {
  QMenu* menu = parent->addMenu("Size");
  auto* group = new QActionGroup(menu);
  // Counts down, so the menu runs from 25% at the top to 100% at the bottom.
  for (int i = 3; i >= 0; --i) {
    QAction* a = menu->addAction(SizeTexts[i], this, [this, i] { SelectSize(i); });
    a->setCheckable(true);
    a->setChecked(i == sizeIndex_);
    // The position in the menu is not the size index, so the action carries the index for
    // SelectSize().
    a->setData(i);
    group->addAction(a);
  }
  return menu;
}

void Preview::BuildMenus() {
  QMenu* file = menuBar()->addMenu("File");
  file->addAction("Save As Picture ...", this, [this] { SaveAsPicture(); });
  file->addAction("Print ...", this, [this] { Print(); });
  file->addAction("Close", this, [this] { close(); });
  QMenu* view = menuBar()->addMenu("View");
  view->addAction("Refresh", this, [this] { Refresh(); });
  QAction* border = view->addAction("Show Border");
  border->setCheckable(true);
  border->setChecked(true);
  connect(border, &QAction::toggled, this, [this](bool on) { SetBorder(on); });
  // The View menu and the page's right-click menu have separate size actions; both groups are kept
  // so that SelectSize() can update them together.
  sizeGroups_[0] = SizeMenu(view)->actions().first()->actionGroup();
  QMenu* orientation = view->addMenu("Orientation");
  auto* group = new QActionGroup(orientation);
  for (const bool upright : {true, false}) {
    QAction* a =
        orientation->addAction(upright ? "Portrait" : "Landscape", this, [this, upright] { SetPortrait(upright); });
    a->setCheckable(true);
    a->setChecked(upright == portrait_);
    group->addAction(a);
    orientationActions_[upright ? 0 : 1] = a;
  }
  menuBar()->addMenu("Insert")->addAction("Text...", this, [this] { InsertText(); });

  labelMenu_ = new QMenu(this);
  labelMenu_->addAction("Edit...", this, [this] { EditLabel(); });
  labelMenu_->addAction("Move", this, [this] { MoveLabel(); });
  labelMenu_->addAction("Delete", this, [this] { DeleteLabel(); });
  pageMenu_ = new QMenu(this);
  pageMenu_->addAction("Insert Text...", this, [this] { InsertText(); });
  pageMenu_->addAction("Refresh", this, [this] { Refresh(); });
  sizeGroups_[1] = SizeMenu(pageMenu_)->actions().first()->actionGroup();
}

void Preview::SizePage() {
  // Without a paper callback or a reported size, the page keeps its last size.
  if (const auto paper = context_.paper ? context_.paper() : std::nullopt)
    pageSize_ = PreviewPageSize(*paper, !portrait_);
  if (page_->Width() != pageSize_.width || page_->Height() != pageSize_.height) {
    // Destroys the old surface, which a running pass would still be drawing on; Refresh() calls
    // SizePage() only between passes.
    page_ = std::make_unique<QPainterSurface>(QSize(pageSize_.width, pageSize_.height));
    page_->SetFont({"Arial", 18});
  }
  pageWidget_->setFixedSize(pageSize_.width, pageSize_.height);
  PlacePage();
}

void Preview::PlacePage() {
  pageWidget_->move(PageOffset(viewport_->width(), pageSize_.width, scrollBars_[0]->value()),
                    PageOffset(viewport_->height(), pageSize_.height, scrollBars_[1]->value()));
}

// Draws with the member pass_, so events handled during the drawing can stop it.
void Preview::DrawPage() {
  PreviewDrawHooks hooks(*pageWidget_);
  Faults faults;
  DrawPrintPage(view_, plot_, *page_, SizeFactors[sizeIndex_], PenWidth(), pass_, hooks, faults);
  ShowFaults(prompts_, faults);
}

int Preview::PenWidth() const { return context_.mainPenWidth ? context_.mainPenWidth() : 1; }

// Pairs the page size with a function that draws the picture afresh, so a printer gets it at its
// own resolution and not as enlarged preview pixels. The function uses this window's members and
// must not outlive it.
PrintPicture Preview::PrintedPage() {
  return {QSize(page_->Width(), page_->Height()), [this](Surface& paper) {
            // The page as the screen shows it, with its labels as text.
            DrawHooks hooks;
            Faults faults;
            // A separate state: stopping the preview's pass does not stop this one.
            DrawPassState pass;
            DrawPrintPage(view_, plot_, paper, SizeFactors[sizeIndex_], PenWidth(), pass, hooks, faults);
            // Qualified because the member function of the same name hides the free one.
            curvella::BurnLabelsIn(labels_, paper);
          }};
}

// Draws the page again. Requests that arrive during a pass are merged: two size clicks in one pass
// stop it and lead to one more round, drawn at the second size.
void Preview::Refresh() {
  if (refreshing_) {
    // The running pass paints on the page: stop it and start again after.
    refreshAgain_ = true;
    pass_.StopDrawing = true;
    return;
  }
  refreshing_ = true;
  do {
    // Cleared before drawing, so a request made during the pass is still set at the loop's test.
    refreshAgain_ = false;
    SizePage();
    DrawPage();
  } while (refreshAgain_ && !closing_);
  refreshing_ = false;
  pageWidget_->update();
  // closeEvent() leaves the deletion to this line when a pass is running, since the pass still
  // uses the window's members.
  if (closing_) deleteLater();
}

void Preview::SelectSize(int index) {
  sizeIndex_ = index;
  for (QActionGroup* group : sizeGroups_)
    for (QAction* a : group->actions()) a->setChecked(a->data().toInt() == index);
  Refresh();
}

void Preview::SetPortrait(bool portrait) {
  portrait_ = portrait;
  orientationActions_[portrait ? 0 : 1]->setChecked(true);
  Refresh();
}

void Preview::SetBorder(bool shown) {
  pageWidget_->border = shown;
  pageWidget_->update();
}

void Preview::ShowLabel(int index) {
  const PreviewLabel& l = labels_[index];
  QLabel* w = labelWidgets_[index];
  w->setText(QString::fromStdString(l.caption));
  w->setFont(QFontOf(l.font));
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, QColorOf(l.colour));
  w->setPalette(palette);
  // Needs the text and font set above; PagePointerMove() centres the label by the resulting width.
  w->adjustSize();
  w->move(static_cast<int>(l.x), static_cast<int>(l.y));
  w->setVisible(l.shown);
}

void Preview::InsertText() {
  if (!context_.askText) return;
  const auto text = context_.askText({"", dialogLook_.font, dialogLook_.colour});
  if (!text) return;
  // The chosen font and colour, without the text, become the starting look of the next new label.
  dialogLook_ = {"", text->font, text->colour};
  if (const auto index = InsertLabel(labels_, *text, insertionPoint_)) ShowLabel(*index);
  // A right-click point serves one insertion. Cancelling the dialog returns earlier and keeps it.
  insertionPoint_.reset();
}

// Pressing the selected label again deselects it instead of opening the menu.
void Preview::ClickLabel(int index) {
  if (selected_ == index) {
    selected_ = -1;
    return;
  }
  selected_ = index;
  labelMenu_->popup(QCursor::pos());
}

void Preview::EditLabel() {
  if (selected_ < 0 || !context_.askText) return;
  PreviewLabel& l = labels_[selected_];
  if (const auto text = context_.askText({l.caption, l.font, l.colour})) {
    l.caption = text->text;
    l.font = text->font;
    l.colour = text->colour;
    dialogLook_ = {"", text->font, text->colour};
    ShowLabel(selected_);
  }
  // Cleared after a cancel too, so the next press on the label opens its menu again.
  selected_ = -1;
}

// PagePointerMove() then carries the label along until a left click on the page reaches
// PageClick().
void Preview::MoveLabel() { moving_ = selected_ >= 0; }

void Preview::DeleteLabel() {
  if (selected_ < 0) return;
  // The entry stays in the array; being hidden is what frees it for InsertLabel().
  labels_[selected_].shown = false;
  labelWidgets_[selected_]->hide();
  selected_ = -1;
}

void Preview::PagePointerMove(double x, double y) {
  if (!moving_ || selected_ < 0) return;
  const PixelPoint at = MovingLabelPosition(x, y, labelWidgets_[selected_]->width());
  // Stored as well as shown, because printing takes the place from labels_ and not from the
  // widget.
  labels_[selected_].x = at.x;
  labels_[selected_].y = at.y;
  labelWidgets_[selected_]->move(at.x, at.y);
}

void Preview::PageClick() {
  selected_ = -1;
  moving_ = false;
}

void Preview::PageRightRelease(int x, int y) {
  insertionPoint_ = PixelPoint{x, y};
  pageMenu_->popup(QCursor::pos());
}

// Paints the labels into the page's pixels, where they stay until the page is next drawn.
void Preview::BurnLabelsIn() {
  curvella::BurnLabelsIn(labels_, *page_);
  pageWidget_->update();
}

bool Preview::SaveAsPicture() {
  QDir().mkpath(context_.pictureFolder);
  const auto name = prompts_.SaveFileName(PictureFilter, context_.pictureFolder.toStdString(), "bmp");
  if (!name || name->empty()) return false;
  BurnLabelsIn();
  const QString path = QString::fromStdString(*name);
  // A png suffix in any letter case selects PNG; every other name is written as BMP.
  const bool png = QFileInfo(path).suffix().compare("png", Qt::CaseInsensitive) == 0;
  // Made in memory and written whole, so a failed write keeps the old picture.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // A reference, so it sees the bytes that save() adds below; a copy made here would stay empty.
  const QByteArray& bytes = buffer.data();
  // The file is touched only after the encoding succeeded. A result of WriteFileAtomically() that
  // tests true means failure.
  const bool saved = page_->Composite().save(&buffer, png ? "PNG" : "BMP") &&
                     !WriteFileAtomically(std::filesystem::path(*name),
                                          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!saved) prompts_.Message(ErrorSavingText, FileErrorTitle, PromptIcon::Warning);
  return saved;
}

void Preview::Print() {
  if (!context_.print) {
    prompts_.Message(PrintFailedText, "Curvella", PromptIcon::Error);
    return;
  }
  BurnLabelsIn();
  context_.print(portrait_);
}

void Preview::closeEvent(QCloseEvent* event) {
  emit closing();
  pass_.StopDrawing = true;
  closing_ = true;
  // deleteLater() waits for the event loop, so the window is not destroyed inside its own handler.
  if (!refreshing_) deleteLater();
  event->accept();
}

void Preview::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!firstShow_) return;
  firstShow_ = false;
  // Queued, so the resize is finished before a pass starts to run events. Later resizes draw
  // nothing new, as the page's size follows the paper and not the window.
  QTimer::singleShot(0, this, [this] { Refresh(); });
}

bool Preview::eventFilter(QObject* watched, QEvent* event) {
  if (watched == viewport_ && event->type() == QEvent::Resize) PlacePage();
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < PreviewLabelCount; ++i)
      if (watched == labelWidgets_[i]) {
        ClickLabel(i);
        // Stops the press here; passed on to the page, a left press would reach PageClick() and
        // clear the selection just made.
        return true;
      }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace curvella
