#pragma once
// The document's undo history. Every user input (a key, a click, a wheel
// turn) is one possible step: the state is taken as the input arrives and
// compared once it has been handled, so each command is recorded without
// the command knowing. A step is named after the dialog or button that
// made it, otherwise after what changed.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "document/undo_state.h"

class QAction;
class QWidget;

namespace curvella {

class FormulaList;
struct Workspace;

class UndoController : public QObject {
  Q_OBJECT
 public:
  struct Window {
    // The file the document belongs to, and putting one back.
    std::function<FileIdentity()> file;
    std::function<void(const FileIdentity&)> setFile;
    // A state was put back: the window shows it (fresh axes for a view).
    std::function<void(const UndoState& restored)> restored;
    // It changed the view, the transform or a ticked row: graphs on show
    // are drawn again.
    std::function<void()> redraw;
  };

  // The actions go on window, so their shortcuts work all over it.
  UndoController(Workspace& ws, FormulaList& list, QWidget& window, Window hooks);
  ~UndoController() override;

  QUndoStack& stack() { return stack_; }
  QAction* undoAction() const { return undo_; }
  QAction* redoAction() const { return redo_; }

  // Records what changed since the last input as a step.
  void Flush();
  // Forgets the history: the document as it is is where it starts.
  void Clear();
  // The document as it is counts as saved.
  void MarkClean();
  void Undo();
  void Redo();
  // While a step is put back the boxes change without the user.
  bool restoring() const { return restoring_; }
  // Milliseconds for the typing pauses (tests set their own).
  void setClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildActions();
  void AddToMenus();
  void InputArrived(QObject* watched);
  void DialogFinished();
  // The timer's flush waits while a dialog is open.
  void FlushWhenIdle();
  UndoState Capture() const;
  BoxText Shown(int box) const;
  void Push(const UndoStep& step);
  void Restore(const UndoState& state);
  // The command's own name, or empty when what changed names it.
  QString NameFor(QObject* watched) const;

  Workspace& ws_;
  FormulaList& list_;
  QWidget& window_;
  Window hooks_;
  QUndoStack stack_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  UndoState taken_;
  QString pendingName_;
  QPointer<QWidget> dialog_;  // the open dialog the pending step is named after
  bool pendingMarks_ = false;
  TypingMark typing_;
  QTimer flushTimer_;
  bool restoring_ = false;
  QElapsedTimer elapsed_;
  std::function<std::int64_t()> clock_;
};

}  // namespace curvella
