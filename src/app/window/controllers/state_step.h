#pragma once
// One step of the undo history: the parts a user's change touched, before
// and after. Typing in one box joins the step before it while the typing
// rule says so.
#include <QUndoCommand>
#include <functional>

#include "document/undo_state.h"

namespace curvella {

class StateStep : public QUndoCommand {
 public:
  using Restore = std::function<void(const UndoState&)>;
  // The change has happened already: the first redo does nothing. A typing
  // step names its box and whether it continues the typing before it.
  StateStep(const QString& name, UndoStep step, Restore restore, int typingBox = -1, bool joins = false);

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  UndoStep step_;
  Restore restore_;
  int typingBox_;
  bool joins_;
  bool done_ = true;
};

}  // namespace curvella
