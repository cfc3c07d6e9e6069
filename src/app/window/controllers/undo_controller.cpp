/*
 * Records undo steps by comparing document states, so no command has to report itself. An
 * application-wide event filter sees an input before its widget does, flushes what came earlier,
 * names the coming step and starts a zero-length timer whose timeout compares again. taken_ is the
 * state at the last comparison; Flush hands the difference to Push, which puts a StateStep on the
 * QUndoStack. Undo and Redo flush first and then move the stack, whose steps carry Restore as
 * their callback. Restore sets restoring_ meanwhile, so that its own changes are not recorded.
 */
#include "app/window/controllers/undo_controller.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "app/window/controllers/state_step.h"
#include "app/window/panels/menu_table.h"
#include "app/workspace.h"
#include "editor/ui/equation_toolbar.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "editor/ui/short_key_sequences.h"
#include "platform/code_page.h"

namespace curvella {

namespace {

// Moving a slider rewrites one box as typing would; it is a step of its own.
constexpr const char* SliderStepName = "Slider";

// A long history costs memory, not time: each step holds only what it changed.
constexpr int HistoryLimit = 200;

QList<QKeySequence> UndoKeys() { return KeySequencesOf(KeyAction::Undo); }
QList<QKeySequence> RedoKeys() { return KeySequencesOf(KeyAction::Redo); }

// Key and modifiers are taken together, so a plain Z does not equal Ctrl+Z.
QKeySequence Pressed(const QKeyEvent* key) { return QKeySequence(key->keyCombination()); }

bool IsHistoryKey(const QKeyEvent* key) {
  return UndoKeys().contains(Pressed(key)) || RedoKeys().contains(Pressed(key));
}

// Mouse moves are left out: what a drag changes is picked up by the Flush that its release brings,
// still under the name the press set.
bool IsInput(QEvent::Type type) {
  return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress || type == QEvent::KeyRelease ||
         type == QEvent::Wheel;
}

QString Caption(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

UndoController::UndoController(Workspace& ws, FormulaList& list, QWidget& window, Window hooks)
    : ws_(ws), list_(list), window_(window), hooks_(std::move(hooks)) {
  elapsed_.start();
  clock_ = [this] { return elapsed_.elapsed(); };
  // QUndoStack accepts a limit only while it is empty, so this precedes any push. The 201st step
  // drops the oldest.
  stack_.setUndoLimit(HistoryLimit);
  // One history: the boxes keep none of their own.
  for (int k = 0; k < FormulaBoxCount; ++k) list_.box(k)->setUndoRedoEnabled(false);
  // Has to come before AddToMenus, which inserts the two actions made here.
  BuildActions();
  AddToMenus();
  // An interval of 0 fires when control is back in the event loop, after the widget has handled
  // the input. Starting it again before then still gives one timeout.
  flushTimer_.setSingleShot(true);
  flushTimer_.setInterval(0);
  connect(&flushTimer_, &QTimer::timeout, this, &UndoController::FlushWhenIdle);
  // A table just added is a step of its own before its points are edited.
  connect(&list_, &FormulaList::tableEditorRequested, this, &UndoController::Flush);
  // The starting state is taken before the filter goes in, so the first input already has
  // something to be compared with.
  taken_ = Capture();
  qApp->installEventFilter(this);
}

UndoController::~UndoController() { qApp->removeEventFilter(this); }

void UndoController::BuildActions() {
  undo_ = new QAction(QStringLiteral("Undo"), &window_);
  undo_->setObjectName(QStringLiteral("UndoAction"));
  undo_->setShortcuts(UndoKeys());
  redo_ = new QAction(QStringLiteral("Redo"), &window_);
  redo_->setObjectName(QStringLiteral("RedoAction"));
  redo_->setShortcuts(RedoKeys());
  // The stack signals only changes, so the disabled state of an empty history is set by hand.
  for (QAction* action : {undo_, redo_}) {
    action->setEnabled(false);
    window_.addAction(action);
  }
  // Triggering goes through Undo and Redo here, not straight to the stack, because they check for
  // a running pass and flush first.
  connect(undo_, &QAction::triggered, this, &UndoController::Undo);
  connect(redo_, &QAction::triggered, this, &UndoController::Redo);
  connect(&stack_, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(&stack_, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
  // A step called "Typing" gives "Undo Typing"; with no step left the text is empty and trimmed()
  // leaves "Undo".
  connect(&stack_, &QUndoStack::undoTextChanged, this,
          [this](const QString& step) { undo_->setText(QStringLiteral("Undo %1").arg(step).trimmed()); });
  connect(&stack_, &QUndoStack::redoTextChanged, this,
          [this](const QString& step) { redo_->setText(QStringLiteral("Redo %1").arg(step).trimmed()); });
}

// The formula toolbar and each box's pop-up menu offer both.
void UndoController::AddToMenus() {
  EquationToolbar* toolbar = list_.toolbar();
  toolbar->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(toolbar, &QWidget::customContextMenuRequested, this, [this, toolbar](QPoint at) {
    // The menu lives for this one call; the actions belong to the window and outlast it.
    QMenu menu(&window_);
    menu.setObjectName(QStringLiteral("EqToolbarMenu"));
    menu.addActions({undo_, redo_});
    menu.exec(toolbar->mapToGlobal(at));
  });
  for (int k = 0; k < FormulaBoxCount; ++k) {
    if (auto* edit = list_.box(k)->findChild<QMenu*>(QStringLiteral("EditMenu"))) {
      // value(0) is null for an empty menu, and the inserts then append. Otherwise the order
      // becomes Undo, Redo, a separator, then the old entries.
      QAction* first = edit->actions().value(0);
      edit->insertActions(first, {undo_, redo_});
      edit->insertSeparator(first);
    }
  }
}

// Returning true keeps the event from the widget. Objects that are not widgets are passed over at
// once, which the casts to QWidget here and in NameFor rely on.
bool UndoController::eventFilter(QObject* watched, QEvent* event) {
  if (restoring_ || !watched->isWidgetType()) return false;
  // A formula box of the window would take these for its own editing; the
  // window's history gets them.
  const bool historyKey = (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
                          qobject_cast<FormulaBox*>(watched) && static_cast<QWidget*>(watched)->window() == &window_ &&
                          IsHistoryKey(static_cast<QKeyEvent*>(event));
  // An ignored override tells Qt that the box does not claim the key, so it goes on to the
  // window's shortcut; returning true stops the box from accepting it.
  if (historyKey && event->type() == QEvent::ShortcutOverride) {
    event->ignore();
    return true;
  }
  // No shortcut took the key (the window is not the active one).
  if (historyKey) {
    if (UndoKeys().contains(Pressed(static_cast<QKeyEvent*>(event))))
      Undo();
    else
      Redo();
    return true;
  }
  if (IsInput(event->type())) InputArrived(watched);
  return false;
}

// What a dialog changes, live or at OK, is one step named after it, taken
// once it has closed: Cancel then leaves no step at all.
void UndoController::InputArrived(QObject* watched) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != &window_) {
    // What opening it changed belongs to its step.
    if (modal == dialog_) return;
    // With one dialog over another, the name follows the one that last got input. It is still one
    // step, as FlushWhenIdle holds back until neither is modal.
    dialog_ = modal;
    pendingName_ = modal->windowTitle();
    pendingMarks_ = false;
    // A dialog that is kept and reopened comes through here again; the unique connection stops
    // DialogFinished from running twice per closing.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      connect(dialog, &QDialog::finished, this, &UndoController::DialogFinished, Qt::UniqueConnection);
    return;
  }
  dialog_ = nullptr;
  // Flush uses the pending name and marks of the previous input, so it must run before both are
  // overwritten below.
  Flush();
  pendingName_ = NameFor(watched);
  pendingMarks_ = pendingName_ == QLatin1String("Select All") || pendingName_ == QLatin1String("Unselect All");
  flushTimer_.start();
}

// The comparison goes through the timer and not through this signal, so that the input that closed
// the dialog can be handled to its end.
void UndoController::DialogFinished() {
  dialog_ = nullptr;
  flushTimer_.start();
}

// A timeout under a dialog is dropped, not repeated: the dialog's finish starts the timer again,
// and the next input outside flushes anyway.
void UndoController::FlushWhenIdle() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == &window_) Flush();
}

QString UndoController::NameFor(QObject* watched) const {
  auto* widget = static_cast<QWidget*>(watched);
  QWidget* top = widget->window();
  if (auto* menu = qobject_cast<QMenu*>(top)) {
    // Only the drawing sheet's menu names a step, by its highlighted entry: "&Range..." would
    // become "Range".
    if (menu->objectName() != QLatin1String("DrawSheetMenu") || !menu->activeAction()) return {};
    return menu->activeAction()->text().remove(QChar('&')).remove(QStringLiteral("..."));
  }
  if (top != &window_) return top->windowTitle();
  // Walks outwards from the widget that got the input; the nearest known name wins, so a remove
  // button is recognised before a slider strip around it.
  for (QWidget* w = widget; w && w != top; w = w->parentWidget()) {
    const QString name = w->objectName();
    // These object names are set in ViewController::BuildTopButtons and must stay the same in both
    // places.
    for (int i = 0; i < TopButtonCount; ++i)
      if (name == QStringLiteral("TopButton(%1)").arg(i)) return Caption(TopButtons[i].tip);
    if (name == QLatin1String("EqToolbarButton(4)")) return QStringLiteral("Select All");
    if (name == QLatin1String("EqToolbarButton(5)")) return QStringLiteral("Unselect All");
    if (name.startsWith(QLatin1String("SliderRemove("))) return QStringLiteral("Remove Slider");
    if (name == QLatin1String("SliderStrip")) return QString::fromLatin1(SliderStepName);
  }
  return {};
}

// A table box holds plain text, so its characters are built from code page bytes with the flag
// off; Restore turns them back with FromCodePage.
BoxText UndoController::Shown(int box) const {
  const FormulaBox* b = list_.box(box);
  if (ws_.equations.boxes[box].equation.EqType != EqTable) return b->formulaChars();
  BoxText chars;
  for (char c : ToCodePage(b->toPlainText())) chars.push_back({c, false});
  return chars;
}

UndoState UndoController::Capture() const {
  UndoState s;
  for (int k = 0; k < FormulaBoxCount; ++k) s.boxes.push_back(CaptureBox(ws_.equations, k, Shown(k)));
  s.currentEq = ws_.equations.CurrentEq;
  s.marks = CaptureMarks(ws_.equations);
  s.view = CaptureView(ws_.viewSlice());
  s.transform = CaptureTransform(ws_.transform);
  s.sliders = ws_.sliders;
  s.file = hooks_.file();
  return s;
}

void UndoController::Flush() {
  if (restoring_) return;
  UndoState now = Capture();
  UndoState before = std::move(taken_);
  // Marks take part only after Select All or Unselect All. They are dropped from the local copy,
  // while taken_ keeps its own.
  if (!pendingMarks_) before.marks.reset();
  // Replaced before Push, because QUndoStack::push calls the new command's redo() at once, and
  // even when no step results.
  taken_ = now;
  if (const std::optional<UndoStep> step = MakeStep(before, now)) Push(*step);
}

void UndoController::Push(const UndoStep& step) {
  const auto restore = [this](const UndoState& state) { Restore(state); };
  // A slider move looks like typing, hence the test by name. Clearing typing_ makes the next
  // typing start a fresh step.
  if (!IsTypingStep(step) || pendingName_ == QLatin1String(SliderStepName)) {
    typing_ = {};
    const QString name = pendingName_.isEmpty() ? QString::fromStdString(StepName(step)) : pendingName_;
    stack_.push(new StateStep(name, step, restore));
    return;
  }
  const int box = step.after.boxes[0].index;
  const BoxText inserted = InsertedChars(step.before.boxes[0].shown, step.after.boxes[0].shown);
  const std::int64_t now = clock_();
  // Judged against the mark of the previous typing, so it has to come before MarkTyping replaces
  // that mark.
  const bool joins = JoinsTyping(typing_, box, now, inserted);
  typing_ = MarkTyping(typing_, box, now, inserted);
  stack_.push(new StateStep(QStringLiteral("Typing"), step, restore, box, joins));
}

void UndoController::Restore(const UndoState& state) {
  restoring_ = true;
  bool drawn = state.view.has_value() || state.transform.has_value();
  // Has to be read before RestoreState overwrites the ticks: a row ticked either now or in the
  // restored state calls for a redraw.
  for (const BoxCapture& c : state.boxes) drawn = drawn || c.ticked || ws_.equations.boxes[c.index].ticked;
  RestoreState(state, ws_.equations, ws_.viewSlice(), ws_.transform);
  if (state.sliders) ws_.sliders = *state.sliders;
  for (const BoxCapture& c : state.boxes) {
    FormulaBox* box = list_.box(c.index);
    box->setTableBox(c.eqType == EqTable);
    if (c.eqType == EqTable) {
      std::string name;
      for (const BoxChar& ch : c.shown) name.push_back(ch.Char);
      box->setPlainBoxText(FromCodePage(name));
    } else {
      box->setBoxChars(c.shown);
    }
  }
  list_.syncRows();
  list_.ArrangeFormulaFrames();
  if (state.file) hooks_.setFile(*state.file);
  emit list_.settingsRefreshRequested(ws_.equations.CurrentEq);
  hooks_.restored(state);
  // Fresh axes derive a range of their own; the restored one stands.
  if (state.view) RestoreState({.view = state.view}, ws_.equations, ws_.viewSlice(), ws_.transform);
  if (drawn) hooks_.redraw();
  // Captured from the live document, since state may lack parts such as the view. The next Flush
  // then does not take this restore for a user's change.
  taken_ = Capture();
  typing_ = {};
  restoring_ = false;
}

// A running pass reads the state a restore would change under it.
void UndoController::Undo() {
  if (ws_.draw.pass != PassState::Idle) return;
  // Records an edit still waiting for the timer, so that this edit is undone and not the step
  // before it.
  Flush();
  stack_.undo();
}

void UndoController::Redo() {
  if (ws_.draw.pass != PassState::Idle) return;
  // If this records a step, the stack discards the undone ones and nothing is left to redo.
  Flush();
  stack_.redo();
}

// Changes not yet flushed are absorbed into the new starting state without becoming a step.
void UndoController::Clear() {
  stack_.clear();
  taken_ = Capture();
  typing_ = {};
}

void UndoController::MarkClean() {
  // Without this, a waiting change would be pushed after the clean mark and the document just
  // saved would count as changed.
  Flush();
  stack_.setClean();
}

}  // namespace curvella
