#pragma once
// The window's short keys, made from the short-key table: Open, Save, Save
// As, Print, Help and Exit. Help answers in the program's other windows too
// (the dialogs, the print preview), where a modal dialog would keep the
// window's own shortcuts from firing.
#include <QObject>
#include <functional>

#include "editor/short_keys.h"

class QAction;
class QWidget;

namespace curvella {

class WindowKeys : public QObject {
  Q_OBJECT
 public:
  // The actions go on window; run gets the action and the window its key
  // was pressed in.
  WindowKeys(QWidget& window, std::function<void(KeyAction, QWidget& front)> run);
  ~WindowKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::function<void(KeyAction, QWidget&)> run_;
  QAction* help_ = nullptr;
};

}  // namespace curvella
