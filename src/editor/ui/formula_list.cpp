/*
 * Builds the formula panel and keeps its widgets in step with list_, the state it mirrors. A box's
 * signal or a toolbar click goes to a list operation that changes list_; syncRows or
 * syncBackgrounds then copies the result to the rows, and ArrangeFormulaFrames places the shown
 * ones. Text flows the other way: a change in a box runs StoreBoxTexts, which writes that box's
 * record by the type the record holds at that moment. So type and table points must be in the
 * record before the text is set. The rows are built once; adding and deleting only show, hide and
 * refill them.
 */
#include "editor/ui/formula_list.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "document/box_markup.h"
#include "editor/ui/box_text.h"
#include "editor/ui/equation_toolbar.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_row.h"
#include "platform/code_page.h"

namespace curvella {

namespace {

// 3.75 points at 96 pixels per inch, over the first row and, scrolled to
// the end, under the last.
constexpr int kFirstRowTop = 5;

}  // namespace

// Members are initialised in the order the class declares them, so container_ must stay declared
// before moving_, which takes it as parent.
FormulaList::FormulaList(FormulaRows list, QWidget* parent)
    : QGroupBox(QStringLiteral("TextEditor"), parent),
      list_(list),
      toolbar_(new EquationToolbar(this)),
      container_(new QFrame(this)),
      moving_(new QWidget(container_)),
      scroll_(new QScrollBar(Qt::Vertical, this)),
      powerIndicator_(new QLabel(QStringLiteral("^"), this)),
      panelLayout_(new QVBoxLayout),
      drawButton_(new QPushButton(QStringLiteral("Draw"), this)) {
  setObjectName(QStringLiteral("TextFrame"));
  container_->setObjectName(QStringLiteral("EqContainerFrame"));
  moving_->setObjectName(QStringLiteral("EqMovingFrame"));
  scroll_->setObjectName(QStringLiteral("VScroll1"));
  powerIndicator_->setObjectName(QStringLiteral("Label1"));
  powerIndicator_->setStyleSheet(QStringLiteral("color: rgb(0,200,0); font-weight: bold;"));
  // The indicator sits above the scroll bar in the same column. Keeping its room while hidden
  // stops the scroll bar from changing height whenever power mode starts or ends.
  QSizePolicy keepRoom = powerIndicator_->sizePolicy();
  keepRoom.setRetainSizeWhenHidden(true);
  powerIndicator_->setSizePolicy(keepRoom);
  powerIndicator_->hide();
  drawButton_->setObjectName(QStringLiteral("DrawButton"));
  container_->setMinimumHeight(60);

  auto* side = new QVBoxLayout;
  side->addWidget(powerIndicator_, 0, Qt::AlignHCenter);
  side->addWidget(scroll_, 1);
  auto* listRow = new QHBoxLayout;
  listRow->addWidget(container_, 1);
  listRow->addLayout(side);
  auto* outer = new QVBoxLayout(this);
  // Every pixel the panel can spare goes to the rows.
  outer->setContentsMargins(6, 2, 6, 6);
  outer->setSpacing(4);
  outer->addWidget(toolbar_);
  outer->addLayout(listRow, 1);
  outer->addLayout(panelLayout_);
  outer->addWidget(drawButton_);

  // Must run before the connections and calls below, since they reach into rows_, which holds null
  // pointers until then.
  buildRows();
  for (QWidget* w : {static_cast<QWidget*>(this), container_, moving_}) watchHover(w);
  container_->installEventFilter(this);

  // Scrolling moves the one tall frame that carries the rows; the rows keep their places inside it
  // and container_ clips the rest.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { moving_->move(0, RowFrameTop(v, kFirstRowTop)); });
  // A dragged slider can stop at any pixel, so the value is corrected once it is let go. setValue
  // then moves the frame through the connection above.
  connect(scroll_, &QScrollBar::sliderReleased, this,
          [this] { scroll_->setValue(WholeRowScroll(scroll_->value(), rows_[0]->rowHeight(), scroll_->maximum())); });
  connect(drawButton_, &QPushButton::clicked, this, &FormulaList::drawRequested);
  connect(toolbar_, &EquationToolbar::addEquationClicked, this, [this] { AddEquation(); });
  connect(toolbar_, &EquationToolbar::addTableClicked, this, [this] {
    const int row = AddTable();
    if (row >= 0) emit tableEditorRequested(row);
  });
  connect(toolbar_, &EquationToolbar::deleteClicked, this, [this] { DeleteCurrentEquation(); });
  connect(toolbar_, &EquationToolbar::selectAllClicked, this, &FormulaList::MarkAllBoxes);
  connect(toolbar_, &EquationToolbar::unselectAllClicked, this, &FormulaList::UnmarkAllBoxes);
  connect(toolbar_, &EquationToolbar::keyboardClicked, this,
          [this] { emit equationKeyboardRequested(list_.equations.CurrentEq); });
  connect(toolbar_, &EquationToolbar::shortKeysClicked, this, &FormulaList::shortKeysRequested);
  connect(toolbar_, &EquationToolbar::functionChosen, this, &FormulaList::insertFunction);

  // Arming the power-mode hint and checking it both read elapsed(), which has no meaning before
  // the clock is started.
  clock_.start();
  syncRows();
  ArrangeFormulaFrames();
}

FormulaList::~FormulaList() {
  // Rows die after this object's members; keep their last signals out.
  for (FormulaRow* row : rows_) {
    row->box()->disconnect(this);
    row->check()->disconnect(this);
  }
}

// The number i is at once the row's place in rows_, the box's index and the index of its record in
// list_, so a signal's index can be used on either side unchanged.
void FormulaList::buildRows() {
  for (int i = 0; i < FormulaBoxCount; ++i) {
    rows_[i] = new FormulaRow(i, moving_);
    watchHover(rows_[i]);
    connect(rows_[i]->check(), &QCheckBox::toggled, this, [this, i](bool on) { onTicked(i, on); });
    connectBox(rows_[i]->box());
  }
}

void FormulaList::connectBox(FormulaBox* b) {
  connect(b, &FormulaBox::markingKeyDown, this, [this](int i) {
    MarkingKeyDown(list_, i);
    syncBackgrounds();
  });
  connect(b, &FormulaBox::markingEnded, this, [this] { EndMarking(list_); });
  connect(b, &FormulaBox::commandRequested, this, [this](int, BoxCommand c) { onCommand(c); });
  connect(b, &FormulaBox::settingsRefreshRequested, this,
          [this] { emit settingsRefreshRequested(list_.equations.CurrentEq); });
  connect(b, &FormulaBox::clickSoundRequested, this, &FormulaList::clickSoundRequested);
  connect(b, &FormulaBox::powerModeEntered, this, [this] { ArmPowerHint(powerHint_, clock_.elapsed()); });
  connect(b, &FormulaBox::powerModeLeft, this, &FormulaList::powerModeLeft);
  connect(b, &FormulaBox::focused, this, &FormulaList::onFocused);
  connect(b, &FormulaBox::doubleClicked, this, [this](int i) {
    if (list_.equations.boxes[i].equation.EqType == EqTable) {
      emit tableEditorRequested(i);
    } else {
      emit equationKeyboardRequested(i);
    }
  });
  connect(b, &FormulaBox::hovered, this, [this](int i) {
    HoverFormulaBox(list_, i);
    syncBackgrounds();
  });
  connect(b, &FormulaBox::tableNameRefused, this, &FormulaList::tableNameRefused);
  // Also fires for a change of format alone, such as a run raised or lowered.
  connect(b, &QTextEdit::textChanged, this, [this, b] { StoreBoxTexts(b->index()); });
}

// Without mouse tracking a widget gets move events only while a button is held, and plain hovering
// would go unnoticed.
void FormulaList::watchHover(QWidget* widget) {
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
}

bool FormulaList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == container_ && event->type() == QEvent::Resize) ArrangeFormulaFrames();
  // Returning true ends the event here. Passed on, a double-click on moving_ would travel to its
  // parent container_, come through this filter again and add a second equation.
  if ((watched == container_ || watched == moving_) && event->type() == QEvent::MouseButtonDblClick) {
    AddEquation();
    return true;
  }
  if (event->type() == QEvent::MouseMove) {
    // The pointer is over the panel, its frames or a row outside the box; -1 stands for no box.
    HoverFormulaBox(list_, -1);
    syncBackgrounds();
  }
  return QGroupBox::eventFilter(watched, event);
}

void FormulaList::onCommand(BoxCommand command) {
  switch (command) {
    case BoxCommand::Draw: emit drawRequested(); break;
    case BoxCommand::AddEquation: AddEquation(); break;
    case BoxCommand::Clear: emit clearRequested(); break;
    case BoxCommand::ZoomIn: emit zoomInRequested(); break;
    case BoxCommand::ZoomOut: emit zoomOutRequested(); break;
    case BoxCommand::AxisCenter: emit axisCenterRequested(); break;
    case BoxCommand::StopDrawing: emit stopDrawingRequested(); break;
    case BoxCommand::None: break;
  }
}

// Backgrounds are refreshed whatever FocusFormulaBox returns, but the window is told of a new
// current box only when it returns true.
void FormulaList::onFocused(int eq) {
  const bool current = FocusFormulaBox(list_, eq);
  syncBackgrounds();
  if (!current) return;
  emit currentBoxChanged(eq);
  emit settingsRefreshRequested(eq);
}

void FormulaList::onTicked(int eq, bool ticked) {
  if (SetTick(list_, eq, ticked)) rows_[eq]->box()->setFocus();
}

// Only "root" goes through the typing rules, as a typed r; other names are inserted literally in
// place of the selection.
void FormulaList::insertFunction(const QString& name) {
  FormulaBox* b = currentBox();
  if (name == QLatin1String("root")) {
    b->typeCharacter(QChar('r'));
  } else {
    b->insertAtCaret(name);
  }
  emit clickSoundRequested();
}

int FormulaList::AddEquation() {
  // The qualifier is needed: inside the class the plain name finds the member, which takes no
  // arguments. This call also comes first because the row to refill is its result.
  const int row = curvella::AddEquation(list_);
  if (row < 0) return -1;
  box(row)->setTableBox(false);
  box(row)->setBoxChars({});
  ShowNewRow(row);
  return row;
}

int FormulaList::AddTable() {
  const int row = curvella::AddTable(list_, tableDrawAtt_);
  if (row < 0) return -1;
  box(row)->setTableBox(true);
  box(row)->setPlainBoxText(FromCodePage(TableName(list_.equationList.TableCounter)));
  ShowNewRow(row);
  return row;
}

// syncRows makes the row visible before it is focused. Scrolling comes last because
// ArrangeFormulaFrames sets the maximum that scrollToBottom jumps to.
void FormulaList::ShowNewRow(int row) {
  syncRows();
  box(row)->setFocus();
  ArrangeFormulaFrames();
  emit currentBoxChanged(row);
  emit settingsRefreshRequested(row);
  scrollToBottom();
}

int FormulaList::DeleteCurrentEquation() {
  // The box is emptied while CurrentEq still names it; the deletion below may make another row
  // current.
  box(list_.equations.CurrentEq)->setBoxChars({});
  const int next = curvella::DeleteCurrentEquation(list_);
  syncRows();
  if (next >= 0) box(next)->setFocus();
  ArrangeFormulaFrames();
  emit currentBoxChanged(list_.equations.CurrentEq);
  return next;
}

void FormulaList::MarkAllBoxes() {
  curvella::MarkAllBoxes(list_);
  syncBackgrounds();
}

void FormulaList::UnmarkAllBoxes() {
  curvella::UnmarkAllBoxes(list_);
  syncBackgrounds();
}

// The boxes are emptied before the records are cleared, because emptying a box stores its texts.
// In the other order those late stores would write into records already reset.
void FormulaList::ClearEquationList() {
  for (FormulaRow* row : rows_) {
    row->box()->setTableBox(false);
    row->box()->setBoxChars({});
  }
  ClearFormulaRows(list_);
  syncRows();
  ArrangeFormulaFrames();
  scroll_->setValue(0);
}

// Shown rows are stacked without gaps, whatever their indices. With rows 0, 2 and 3 shown and a
// row height of 40, their tops are 5, 45 and 85. The moving frame is sized for all twenty rows,
// here 805 pixels, so it need not grow when a row is added.
void FormulaList::ArrangeFormulaFrames() {
  curvella::ArrangeFormulaFrames(list_);
  const int width = container_->width();
  const int rowHeight = rows_[0]->rowHeight();
  moving_->resize(width, kFirstRowTop + FormulaBoxCount * rowHeight);
  int top = kFirstRowTop;
  for (int i = 0; i < FormulaBoxCount; ++i) {
    if (!list_.equations.boxes[i].shown) continue;
    rows_[i]->move(0, top);
    rows_[i]->fitWidth(width);
    top += rowHeight;
  }
  // Every step is whole rows, so the list never stops with a row cut at the top.
  scroll_->setMaximum(ScrollMaximum(list_.equations.EqCount, rowHeight, container_->height(), kFirstRowTop));
  scroll_->setSingleStep(rowHeight);
  // The division drops a partly visible row: a container of 130 with rows of 40 pages by 120. The
  // lower limit of 1 keeps paging alive when the container is lower than one row.
  scroll_->setPageStep(rowHeight * std::max(1, container_->height() / rowHeight));
}

void FormulaList::StoreBoxTexts(int row) {
  BoxRecord& record = list_.equations.boxes[row];
  if (record.equation.EqType == EqTable) {
    record.sourceText.clear();
    record.storedLine = TableMarkup(TableBox{ToCodePage(box(row)->toPlainText()), record.equation.Points});
    return;
  }
  CollectedText texts = curvella::CollectFormulaText(EquationBox{box(row)->formulaChars()});
  record.sourceText = std::move(texts.SourceText);
  record.storedLine = std::move(texts.StoredLine);
}

// Here k only names the record whose loadLine is read; the content goes to whichever row the add
// operation returns. A table line is parsed before a row is taken, so an unreadable one leaves the
// list as it was. An empty line does not start with # and is handled as an equation.
bool FormulaList::FillFormulaBox(int k) {
  const std::string& line = list_.equations.boxes[k].loadLine;
  if (line.starts_with('#')) {
    std::optional<TableBox> table = TableFromMarkup(line);
    if (!table) return false;
    const int row = AddTable();
    if (row < 0) return false;
    // Before the name, whose change stores the file line with these points.
    list_.equations.boxes[row].equation.Points = std::move(table->Points);
    box(row)->setPlainBoxText(FromCodePage(table->Name));
    return true;
  }
  const int row = AddEquation();
  if (row < 0) return false;
  box(row)->setBoxChars(EquationFromMarkup(line));
  return true;
}

void FormulaList::syncRows() {
  for (int i = 0; i < FormulaBoxCount; ++i) {
    rows_[i]->setVisible(list_.equations.boxes[i].shown);
    QCheckBox* check = rows_[i]->check();
    // Without the blocker setChecked would emit toggled, and onTicked would treat the copied state
    // as a user's click and might move the focus.
    const QSignalBlocker quiet(check);
    check->setChecked(list_.equations.boxes[i].ticked);
    rows_[i]->box()->setTableBox(list_.equations.boxes[i].equation.EqType == EqTable);
  }
  syncBackgrounds();
}

void FormulaList::syncBackgrounds() {
  for (int i = 0; i < FormulaBoxCount; ++i) rows_[i]->box()->setBackgroundColour(list_.equations.boxes[i].background);
}

void FormulaList::setSwatch(int row, bool solid, Colour colour1, Colour colour2) {
  rows_[row]->setSwatch(solid, colour1, colour2);
}

FormulaBox* FormulaList::box(int row) const { return rows_[row]->box(); }

// An index out of range is drawn to the nearest row: -1 gives box 0 and 20 gives box 19, so
// callers always get a box.
FormulaBox* FormulaList::currentBox() const {
  return box(std::clamp<int>(list_.equations.CurrentEq, 0, FormulaBoxCount - 1));
}

void FormulaList::insertPanelWidget(QWidget* widget) { panelLayout_->addWidget(widget); }

// Power mode is read afresh from the current box at each call, so the indicator also follows a
// change of current box. The elapsed time comes from the same clock that armed the hint.
bool FormulaList::powerIndicatorTick() {
  const bool inPower = currentBox()->inPowerMode();
  powerIndicator_->setVisible(inPower);
  return PowerHintTick(powerHint_, inPower, clock_.elapsed());
}

void FormulaList::scrollToBottom() { scroll_->setValue(scroll_->maximum()); }

}  // namespace curvella
