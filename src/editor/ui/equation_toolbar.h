#pragma once
// The toolbar over the formula list (EqToolbar). Buttons are named
// EqToolbarButton(n), n being their place in the classic order counted from
// 1, separators included: + - | All None | keyboard ? | f(x). They show in
// the order of use, f(x) after the row buttons.
#include <QStringList>
#include <QToolBar>

namespace curvella {

// The names offered by "Insert function", in menu order.
inline const QStringList InsertableFunctions{"abs", "acos", "asin", "atan", "cos", "log",
                                             "ln",  "mod",  "root", "sin",  "tan"};

class EquationToolbar : public QToolBar {
  Q_OBJECT
 public:
  explicit EquationToolbar(QWidget* parent = nullptr);

 signals:
  void addEquationClicked();
  void addTableClicked();
  void deleteClicked();
  void selectAllClicked();
  void unselectAllClicked();
  void keyboardClicked();
  void shortKeysClicked();
  void functionChosen(const QString& name);
};

}  // namespace curvella
