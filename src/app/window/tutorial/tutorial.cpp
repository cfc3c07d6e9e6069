/*
 * Plays the tutorial script step by step: Run shows a step's message box, then passes its actions
 * to Perform, which calls a hook, types keys or waits. Waits that process events let the user act
 * on the window or close it in the middle of a run, so closed() is asked again before each box,
 * action and key.
 */
#include "app/window/tutorial/tutorial.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <cmath>

#include "editor/ui/formula_box.h"

namespace curvella {

void TutorialWait(int milliseconds, bool events, double delayFactor) {
  const auto scaled = static_cast<qint64>(std::llround(milliseconds * delayFactor));
  if (!events) {
    if (scaled > 0) QThread::msleep(static_cast<unsigned long>(scaled));
    return;
  }
  // A scaled wait of 0 has expired from the start, yet the loop body still runs once, so pending
  // events are handled between actions.
  const QDeadlineTimer deadline(scaled);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The short sleep keeps the loop from using a full processor core when no events are pending.
    if (!deadline.hasExpired()) QThread::msleep(10);
  } while (!deadline.hasExpired());
}

Tutorial::Tutorial(Prompts& prompts, TutorialHooks hooks, double delayFactor)
    : prompts_(prompts), hooks_(std::move(hooks)), delayFactor_(delayFactor) {}

bool Tutorial::Run() {
  // A pause can deliver another click that leads back here; without this test a second script
  // would run nested inside the first.
  if (running_) return false;
  running_ = true;
  bool finished = true;
  for (const TutorialStep& step : TutorialScript()) {
    // closed() comes first so that no box opens over a window that has gone.
    if (hooks_.closed() ||
        prompts_.Message(step.text, step.title, PromptIcon::None, step.buttons) == PromptAnswer::Cancel) {
      finished = false;
      break;
    }
    for (const TutorialOp& op : step.ops) {
      if (hooks_.closed()) break;
      Perform(op);
    }
  }
  running_ = false;
  return finished;
}

void Tutorial::Perform(const TutorialOp& op) {
  switch (op.kind) {
    case TutorialOpKind::Wait: TutorialWait(op.milliseconds, true, delayFactor_); break;
    case TutorialOpKind::WaitBlocked: TutorialWait(op.milliseconds, false, delayFactor_); break;
    case TutorialOpKind::SelectFileTab: hooks_.selectFileTab(); break;
    case TutorialOpKind::MenuButton: hooks_.menuButton(op.button); break;
    case TutorialOpKind::Type: TypeKeys(op.keys); break;
    case TutorialOpKind::AddEquation: hooks_.addEquation(); break;
    case TutorialOpKind::FocusDrawButton: hooks_.focusDrawButton(); break;
    case TutorialOpKind::ClearAxes2D: hooks_.clearAxes2D(); break;
    case TutorialOpKind::Draw: hooks_.draw(); break;
  }
}

void Tutorial::TypeKeys(std::string_view keys) {
  for (const char key : keys) {
    if (hooks_.closed()) return;
    // The box is looked up per key: the user may have moved the focus or
    // the list may have changed during the pause.
    if (FormulaBox* box = hooks_.currentBox()) {
      // Characters that ThroughKeyHandler accepts take the box's typing route; the others are
      // inserted directly at the caret.
      if (ThroughKeyHandler(key)) {
        box->typeCharacter(QChar::fromLatin1(key));
      } else {
        box->insertAtCaret(QString(QChar::fromLatin1(key)));
      }
    }
    // The pause follows even when there was no box to type into, so the script keeps its pace.
    TutorialWait(TutorialKeyPauseMs, true, delayFactor_);
  }
}

}  // namespace curvella
