/*
 * Connects the tutorial to the live window: script actions become direct calls on the menu and
 * formula list, or signals for whoever runs commands and drawing. It also adds the button that
 * starts a run.
 */
#include "app/window/tutorial/tutorial_controller.h"

#include <QPushButton>

#include "app/window/panels/menu_panel.h"
#include "app/window/tutorial/tutorial.h"
#include "editor/ui/formula_list.h"

namespace curvella {

TutorialController::TutorialController(Prompts& prompts, QWidget& window, MenuPanel& menu, FormulaList& list,
                                       bool quick) {
  TutorialHooks hooks;
  // The hooks hold references, so the window, menu and list must outlive any run.
  hooks.selectFileTab = [&menu] { menu.SelectTab(0); };
  hooks.menuButton = [this](int button) {
    if (const auto command = CommandOfButton(button)) emit commandRequested(*command);
  };
  hooks.currentBox = [&list] { return list.currentBox(); };
  hooks.addEquation = [&list] { list.AddEquation(); };
  hooks.focusDrawButton = [&list] { list.drawButton()->setFocus(); };
  hooks.clearAxes2D = [this] { emit clearAxes2DRequested(); };
  hooks.draw = [this] { emit drawRequested(); };
  // A hidden window counts as closed and ends the tutorial too.
  hooks.closed = [&window] { return !window.isVisible(); };
  tutorial_ = std::make_unique<Tutorial>(prompts, std::move(hooks), quick ? 0.0 : 1.0);

  auto* button = new QPushButton("Tutorial", &menu);
  button->setObjectName("Command1");
  // Without focus of its own, the button leaves the keyboard focus where it was when clicked.
  button->setFocusPolicy(Qt::NoFocus);
  menu.addBesideTabs(button);
  connect(button, &QPushButton::clicked, this, [this] { tutorial_->Run(); });
}

TutorialController::~TutorialController() = default;

}  // namespace curvella
