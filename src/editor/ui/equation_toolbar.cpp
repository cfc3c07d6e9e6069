#include "editor/ui/equation_toolbar.h"

#include <QMenu>
#include <QToolButton>

namespace curvella {

namespace {

// The number goes only into the object name. The place on the bar comes from the order of the
// calls.
QToolButton* AddButton(QToolBar* bar, int number, const QString& caption, const QString& tip) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QStringLiteral("EqToolbarButton(%1)").arg(number));
  button->setText(caption);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  bar->addWidget(button);
  return button;
}

}  // namespace

EquationToolbar::EquationToolbar(QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("EqToolbar"));
  setMovable(false);
  setFloatable(false);

  QToolButton* add = AddButton(this, 1, QStringLiteral("+"), QStringLiteral("Insert new equation"));
  auto* addMenu = new QMenu(add);
  addMenu->setObjectName(QStringLiteral("InsertMenu"));
  addMenu->addAction(QStringLiteral("equation"), this, &EquationToolbar::addEquationClicked);
  addMenu->addAction(QStringLiteral("table"), this, &EquationToolbar::addTableClicked);
  add->setMenu(addMenu);
  add->setPopupMode(QToolButton::MenuButtonPopup);
  connect(add, &QToolButton::clicked, this, &EquationToolbar::addEquationClicked);

  connect(AddButton(this, 2, QStringLiteral("\u2212"), QStringLiteral("Delete current equation")),
          &QToolButton::clicked, this, &EquationToolbar::deleteClicked);
  addSeparator();
  // Right after the row buttons: a narrow panel hides the last buttons
  // behind the extension, and inserting a function is used far more often
  // than selecting or the keyboards.
  QToolButton* functions = AddButton(this, 10, QStringLiteral("f(x)"), QStringLiteral("Insert function"));
  auto* functionMenu = new QMenu(functions);
  functionMenu->setObjectName(QStringLiteral("FunctionMenu"));
  for (const QString& name : InsertableFunctions)
    functionMenu->addAction(name, this, [this, name] { emit functionChosen(name); });
  functions->setMenu(functionMenu);
  functions->setPopupMode(QToolButton::InstantPopup);
  addSeparator();
  connect(AddButton(this, 4, QStringLiteral("All"), QStringLiteral("Select all")), &QToolButton::clicked, this,
          &EquationToolbar::selectAllClicked);
  connect(AddButton(this, 5, QStringLiteral("None"), QStringLiteral("Unselect all")), &QToolButton::clicked, this,
          &EquationToolbar::unselectAllClicked);
  addSeparator();
  connect(AddButton(this, 7, QStringLiteral("\u2328"), QStringLiteral("Show equation keyboard")), &QToolButton::clicked,
          this, &EquationToolbar::keyboardClicked);
  connect(AddButton(this, 8, QStringLiteral("?"), QStringLiteral("Show short keys")), &QToolButton::clicked, this,
          &EquationToolbar::shortKeysClicked);
}

}  // namespace curvella
