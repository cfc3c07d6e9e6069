/*
 * Keeps one help viewer and moves it between owners, so that it can take input beside an open
 * modal dialog and goes back to the main window when that dialog hides. Menu commands and F1 reach
 * it through Run and ShowHelpOf, and both rely on MoveViewerTo to put it under the right owner.
 * The equation keyboard and the function list are made once and found again among the window's
 * children.
 */
#include "app/window/help/help_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <memory>

#include "app/window/dialog_opener.h"
#include "app/window/help/help_topics.h"
#include "app/window/help/help_viewer.h"
#include "app/window/help/info_dialogs.h"
#include "editor/ui/equ_panel.h"
#include "editor/ui/formula_list.h"
#include "editor/ui/functions_list.h"

namespace curvella {

namespace {

// Made on first use and kept, so a window keeps its place and contents.
template <typename Window, typename Make>
Window* OwnedWindow(QWidget& owner, Make make) {
  // Finds the window by its type alone, so make has to give it owner as its parent; otherwise the
  // next call would make a second one.
  auto* window = owner.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
  return window ? window : make();
}

}  // namespace

HelpController::HelpController(QWidget& window, FormulaList& list, const QDir& programFolder,
                               const QString& versionText, DialogOpener& opener)
    : window_(window), list_(list), programFolder_(programFolder), versionText_(versionText), opener_(opener) {
  connect(&list, &FormulaList::equationKeyboardRequested, this, &HelpController::ShowEquationKeyboard);
  connect(&list, &FormulaList::shortKeysRequested, this, &HelpController::ShowFunctionList);
}

HelpViewer* HelpController::Viewer() {
  // The guarded pointer turns null if the viewer is destroyed, and the next call then makes a new
  // one.
  if (!viewer_) viewer_ = new HelpViewer(QDir(programFolder_.filePath(QString::fromLatin1(HelpFolderName))), &window_);
  return viewer_;
}

void HelpController::MoveViewerTo(QWidget& owner) {
  HelpViewer* viewer = Viewer();
  if (viewer->parentWidget() == &owner) return;
  // A change of parent hides a widget and loses its place, so both are read first and put back
  // afterwards. Passing the window flags keeps the viewer a window of its own instead of a child
  // drawn inside owner.
  const bool shown = viewer->isVisible();
  const QRect at = viewer->geometry();
  viewer->setParent(&owner, viewer->windowFlags());
  viewer->setGeometry(at);
  if (shown) viewer->show();
}

void HelpController::ShowKeyword(const QString& keyword) {
  QWidget* dialog = QApplication::activeModalWidget();
  // This also makes the viewer if there is none, so viewer_ can be used below.
  MoveViewerTo(dialog ? *dialog : window_);
  if (dialog) {
    // Handed back when the dialog goes, so it neither vanishes with it nor
    // stays under a hidden owner.
    dialog->installEventFilter(this);
    opener_.Beside(*viewer_, *dialog);
  }
  viewer_->ShowKeyword(keyword);
}

void HelpController::ShowHelpOf(QWidget& front) {
  if (&front == &window_) {
    Run(MenuCommand::ShowHelp);
    return;
  }
  for (QAbstractButton* button : front.findChildren<QAbstractButton*>()) {
    // The search goes through child windows too, so the window check leaves out buttons of a
    // window that merely belongs to front. "&Help" matches once its ampersand is gone.
    if (button->window() == &front && button->isVisible() && button->isEnabled() &&
        button->text().remove(QChar('&')) == QLatin1String("Help")) {
      button->click();
      return;
    }
  }
  // Not through Run, which would put the viewer under the main window, where a modal dialog blocks
  // it.
  ShowKeyword({});
}

bool HelpController::eventFilter(QObject* watched, QEvent* event) {
  // If the viewer has moved to another owner meanwhile, the hiding dialog no longer concerns it.
  if (event->type() == QEvent::Hide && viewer_ && watched == viewer_->parentWidget()) {
    watched->removeEventFilter(this);
    MoveViewerTo(window_);
  }
  return QObject::eventFilter(watched, event);
}

void HelpController::Run(MenuCommand command) {
  switch (command) {
    case MenuCommand::ShowHelp:
      MoveViewerTo(window_);
      Viewer()->ShowContents();
      break;
    case MenuCommand::ShowContact:
    case MenuCommand::ShowAbout: {
      // The opener is modal, so the dialog can be deleted on leaving the block; left to its
      // parent, each opening would add another child.
      const std::unique_ptr<QDialog> dialog(command == MenuCommand::ShowContact
                                                ? MakeContactDialog(versionText_, &window_)
                                                : MakeAboutDialog(versionText_, &window_));
      opener_.FromMenuButton(*dialog, command);
      break;
    }
    default: break;
  }
}

// Both open beside the formula list and stay open until closed.
void HelpController::ShowBesideList(QWidget& window) {
  // The list's top right corner: a list 300 pixels wide at (10, 50) puts the window at (310, 50).
  window.move(list_.mapToGlobal(QPoint(list_.width(), 0)));
  window.show();
  window.raise();
}

void HelpController::ShowEquationKeyboard(int eq) {
  auto* panel = OwnedWindow<EquPanel>(window_, [this] {
    auto* made = new EquPanel(&window_);
    connect(made->screen(), &FormulaBox::clickSoundRequested, &list_, &FormulaList::clickSoundRequested);
    return made;
  });
  // Needed at every opening, as the kept panel may last have served another box.
  panel->init(list_.box(eq));
  ShowBesideList(*panel);
}

void HelpController::ShowFunctionList() {
  ShowBesideList(*OwnedWindow<FunctionsList>(window_, [this] { return new FunctionsList(&window_); }));
}

}  // namespace curvella
