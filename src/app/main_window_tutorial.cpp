// The "Tutorial" button beside the menu tabs and the window actions the
// tutorial performs, each as the user would.
#include <QPushButton>
#include <memory>

#include "app/draw_box.h"
#include "app/main_window.h"
#include "app/menu_panel.h"
#include "app/tutorial.h"
#include "document/ui/formula_list.h"
#include "plot/draw_driver.h"
#include "tools/zoom_commands.h"

namespace curvella {

void MainWindow::WireTutorial() {
  TutorialHooks hooks;
  hooks.selectFileTab = [this] { menu_->SelectTab(0); };
  hooks.menuButton = [this](int button) { MenuCommand(button); };
  hooks.currentBox = [this] { return formulaList_->currentBox(); };
  hooks.addEquation = [this] { formulaList_->AddEquation(); };
  hooks.focusDrawButton = [this] { formulaList_->drawButton()->setFocus(); };
  hooks.clearAxes2D = [this] {
    ClearCommand(*workspace_, {&drawBox_->surface(), &drawBox3D_->surface()}, false);
    drawBox_->update();
  };
  // A pass the user started during a pause is left to run.
  hooks.draw = [this] {
    if (workspace_->draw.pass == PassState::Idle) DrawButtonClicked();
  };
  hooks.closed = [this] { return !isVisible(); };
  auto tutorial = std::make_shared<Tutorial>(workspace_->prompts, std::move(hooks), options_.quick ? 0.0 : 1.0);

  auto* button = new QPushButton("Tutorial", menu_);
  button->setObjectName("Command1");
  button->setFocusPolicy(Qt::NoFocus);
  menu_->addBesideTabs(button);
  connect(button, &QPushButton::clicked, this, [tutorial] { tutorial->Run(); });
}

}  // namespace curvella
