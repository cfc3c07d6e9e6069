#pragma once
// The windows that help the user: the help viewer (the Help command and
// the dialogs' Help buttons), About, Contact, and the equation keyboard
// and function list of the formula toolbar.
#include <QDir>
#include <QObject>
#include <QPointer>
#include <QString>

#include "app/window/panels/menu_table.h"

class QWidget;

namespace curvella {

class DialogOpener;
class FormulaList;
class HelpViewer;

class HelpController : public QObject {
  Q_OBJECT
 public:
  // The windows are children of window; the program folder and the
  // version are read when a window opens (both are known after start-up).
  HelpController(QWidget& window, FormulaList& list, const QDir& programFolder, const QString& versionText,
                 DialogOpener& opener);

  void Run(MenuCommand command);
  // The help viewer at a keyword (partial search). Asked from an open
  // dialog, it stands beside the dialog and takes input while it is open.
  void ShowKeyword(const QString& keyword);
  // F1 in front: a dialog's own topic through its Help button, else the
  // contents (beside a modal dialog, which blocks every other window).
  void ShowHelpOf(QWidget& front);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HelpViewer* Viewer();
  // The viewer under owner: a modal dialog blocks every window but its own.
  void MoveViewerTo(QWidget& owner);
  void ShowBesideList(QWidget& window);
  void ShowEquationKeyboard(int eq);
  void ShowFunctionList();

  QWidget& window_;
  FormulaList& list_;
  const QDir& programFolder_;
  const QString& versionText_;
  DialogOpener& opener_;
  QPointer<HelpViewer> viewer_;
};

}  // namespace curvella
