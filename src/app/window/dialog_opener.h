#pragma once
// Opens a dialog modally with the growing frame and the sounds: from a menu
// button, at the pointer, or from any rectangle on the screen.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

#include "app/window/panels/menu_table.h"
#include "app/window/window_layout.h"

class QDialog;
class QWidget;

namespace curvella {

class AnimForm;
class MenuPanel;
class SoundPlayer;

class DialogOpener {
 public:
  // The layout is the window's current one, unset until the first.
  DialogOpener(QWidget& window, MenuPanel& menu, const std::optional<WindowLayout>& layout, AnimForm& anim,
               SoundPlayer& sounds);

  // Beside the button of the command, over the menu frame.
  void FromMenuButton(QDialog& dialog, MenuCommand command);
  // Below the pointer (global pixels), kept on the screen.
  void AtPointer(QDialog& dialog, QPoint globalPos);
  // Where the dialog already stands, grown from start (global pixels);
  // returns the dialog's result.
  int Open(QDialog& dialog, QRect start);
  // Every dialog is placed here: laid out at the size it will show with,
  // put where the rule says for that size (global pixels, frame included),
  // and kept inside the screen's free part.
  void Place(QWidget& dialog, const std::function<QPoint(QSize)>& topLeftFor) const;
  // A window that helps with the dialog (help) beside it, on the screen.
  void Beside(QWidget& helper, const QWidget& dialog) const;

 private:
  QWidget& window_;
  MenuPanel& menu_;
  const std::optional<WindowLayout>& layout_;
  AnimForm& anim_;
  SoundPlayer& sounds_;
};

}  // namespace curvella
