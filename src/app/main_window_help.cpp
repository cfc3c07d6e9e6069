// The windows that help the user: the help viewer (menu button 4 and the
// dialogs' Help buttons), About (6), Contact (5), and the equation keyboard
// and function list of the formula toolbar.
#include <memory>

#include "app/help_topics.h"
#include "app/help_viewer.h"
#include "app/info_dialogs.h"
#include "app/main_window.h"
#include "document/ui/formula_list.h"
#include "editor/equ_panel.h"
#include "editor/functions_list.h"

namespace curvella {

namespace {

// Made on first use and kept, so a window keeps its place and contents.
template <typename Window, typename Make>
Window* OwnedWindow(QWidget& owner, Make make) {
  auto* window = owner.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
  return window ? window : make();
}

}  // namespace

void MainWindow::WireHelp() {
  // The program folder is known only after start-up.
  auto viewer = [this] {
    return OwnedWindow<HelpViewer>(*this, [this] {
      return new HelpViewer(QDir(programFolder_.filePath(QString::fromLatin1(HelpFolderName))), this);
    });
  };
  connect(this, &MainWindow::helpRequested, this, [viewer](const QString& keyword) { viewer()->ShowKeyword(keyword); });
  connect(this, &MainWindow::menuCommandRequested, this, [this, viewer](int button) {
    switch (button) {
      case 4: viewer()->ShowContents(); break;
      case 5:
      case 6: {
        const std::unique_ptr<QDialog> dialog(button == 5 ? MakeContactDialog(versionText_, this)
                                                          : MakeAboutDialog(versionText_, this));
        OpenFromMenuButton(*dialog, button);
        break;
      }
      default: break;
    }
  });

  // Both open beside the formula list and stay open until closed.
  auto showBesideList = [this](QDialog* window) {
    window->move(formulaList_->mapToGlobal(QPoint(formulaList_->width(), 0)));
    window->show();
    window->raise();
  };
  connect(formulaList_, &FormulaList::equationKeyboardRequested, this, [this, showBesideList](int eq) {
    auto* panel = OwnedWindow<EquPanel>(*this, [this] {
      auto* made = new EquPanel(this);
      connect(made->screen(), &FormulaBox::clickSoundRequested, formulaList_, &FormulaList::clickSoundRequested);
      return made;
    });
    panel->init(formulaList_->box(eq));
    showBesideList(panel);
  });
  connect(formulaList_, &FormulaList::shortKeysRequested, this, [this, showBesideList] {
    showBesideList(OwnedWindow<FunctionsList>(*this, [this] { return new FunctionsList(this); }));
  });
}

}  // namespace curvella
