#pragma once
// The windows that help the user: the help viewer (the Help command and
// the dialogs' Help buttons), About, Contact, and the equation keyboard
// and function list of the formula toolbar.
#include <QDir>
#include <QObject>
#include <QString>

#include "app/menu_table.h"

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
  // The help viewer at a keyword (partial search).
  void ShowKeyword(const QString& keyword);

 private:
  HelpViewer* Viewer();
  void ShowBesideList(QWidget& window);
  void ShowEquationKeyboard(int eq);
  void ShowFunctionList();

  QWidget& window_;
  FormulaList& list_;
  const QDir& programFolder_;
  const QString& versionText_;
  DialogOpener& opener_;
};

}  // namespace curvella
