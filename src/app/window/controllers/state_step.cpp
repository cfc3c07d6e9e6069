/*
 * Applies a stored before or after state through a callback, for a QUndoStack that calls redo() on
 * push.
 */
#include "app/window/controllers/state_step.h"

namespace curvella {

namespace {
constexpr int TypingStepId = 1;
}  // namespace

StateStep::StateStep(const QString& name, UndoStep step, Restore restore, int typingBox, bool joins)
    : QUndoCommand(name), step_(std::move(step)), restore_(std::move(restore)), typingBox_(typingBox), joins_(joins) {}

void StateStep::undo() {
  restore_(step_.before);
  done_ = false;
}

void StateStep::redo() {
  if (!done_) restore_(step_.after);
  done_ = true;
}

// Qt never merges commands with id -1.
int StateStep::id() const { return typingBox_ >= 0 ? TypingStepId : -1; }

bool StateStep::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const StateStep*>(other);
  if (!next->joins_ || next->typingBox_ != typingBox_) return false;
  // Only the end moves; step_.before stays, so joined typing is undone in one go.
  step_.after = next->step_.after;
  return true;
}

}  // namespace curvella
