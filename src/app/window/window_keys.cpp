/*
 * Builds one QAction per entry of a fixed table and sends every trigger to a single callback
 * together with the window concerned. Qt's shortcut handling serves the main window. An event
 * filter on the whole application catches the Help keys pressed in other windows and passes that
 * front window to the same callback.
 */
#include "app/window/window_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "editor/ui/short_key_sequences.h"

namespace curvella {

namespace {

struct WindowKey {
  KeyAction action;
  const char* objectName;
};

constexpr WindowKey WindowKeyActions[] = {
    {KeyAction::Open, "OpenAction"},   {KeyAction::Save, "SaveAction"}, {KeyAction::SaveAs, "SaveAsAction"},
    {KeyAction::Print, "PrintAction"}, {KeyAction::Help, "HelpAction"}, {KeyAction::Exit, "ExitAction"},
};

}  // namespace

WindowKeys::WindowKeys(QWidget& window, std::function<void(KeyAction, QWidget& front)> run)
    : window_(window), run_(std::move(run)) {
  for (const WindowKey& k : WindowKeyActions) {
    const std::string_view description = DescriptionOf(k.action);
    auto* action =
        new QAction(QString::fromLatin1(description.data(), static_cast<qsizetype>(description.size())), &window_);
    action->setObjectName(QString::fromLatin1(k.objectName));
    action->setShortcuts(KeySequencesOf(k.action));
    window_.addAction(action);
    connect(action, &QAction::triggered, this, [this, a = k.action] { run_(a, window_); });
    if (k.action == KeyAction::Help) help_ = action;
  }
  // Installed after the loop because the filter dereferences help_, which the table's Help entry
  // sets.
  qApp->installEventFilter(this);
}

WindowKeys::~WindowKeys() { qApp->removeEventFilter(this); }

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
  // Key presses for objects that are not widgets pass through, which also keeps the cast below
  // valid.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  QWidget* front = static_cast<QWidget*>(watched)->window();
  // The window's own keys are its actions'; a pop-up menu keeps its keys.
  if (front == &window_ || front->windowType() == Qt::Popup) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Compares the key with its modifiers, so Help with an extra Shift held does not match.
  if (!help_->shortcuts().contains(QKeySequence(key->keyCombination()))) return false;
  run_(KeyAction::Help, *front);
  return true;
}

}  // namespace curvella
