/*
 * Opens the windows that help the user (help pages, About, Contact, the equation keyboard and the
 * function list) and checks what they show. They are reached as in the program, by a menu command
 * or a signal, except where a viewer is built directly on a folder that does not exist. The
 * windows are then found by object name, so renaming one breaks these tests.
 */
#include <gtest/gtest.h>

#include "support/quick_window.h"
#include "support/when_open.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "app/help_viewer.h"
#include "app/main_window.h"
#include "app/version.h"
#include "document/box_markup.h"
#include "document/ui/formula_list.h"
#include "editor/equ_panel.h"
#include "editor/formula_box.h"
#include "editor/functions_list.h"
#include "support/recording_prompts.h"

namespace curvella {
namespace {

struct HelpWindow : testing::QuickWindow {
  // Returns null unless the viewer exists and is visible, so a hidden viewer counts as not open.
  QTextBrowser* Browser() const {
    auto* viewer = window.findChild<HelpViewer*>("HelpViewer");
    return viewer && viewer->isVisible() ? viewer->findChild<QTextBrowser*>("HelpBrowser") : nullptr;
  }
};

TEST(HelpViewerWindow, OpensAtTheKeywordPageAndAtTheContents) {
  HelpWindow h;
  emit h.window.helpRequested("Value Table");
  QTextBrowser* browser = h.Browser();
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->documentTitle(), "Value Table");
  EXPECT_TRUE(browser->toPlainText().contains("Refresh"));

  h.window.RunMenuCommand(MenuCommand::ShowHelp);
  EXPECT_EQ(h.Browser()->documentTitle(), "Contents");
  EXPECT_TRUE(h.prompts.messages.empty());
}

TEST(HelpViewerWindow, MissingPagesShowANoticeInsteadOfNothing) {
  HelpViewer viewer(QDir("/nonexistent-help-folder"));
  viewer.ShowKeyword("Rotate");
  EXPECT_TRUE(viewer.isVisible());
  EXPECT_TRUE(viewer.browser()->toPlainText().contains("rotate.html was not found"));
}

TEST(InfoWindows, AboutAndContactShowTheVersion) {
  const QString expected = "Curvella " + QString::fromStdString(VersionText(CurrentVersion));
  for (const auto& [command, name] :
       {std::pair{MenuCommand::ShowAbout, "frmAbout"}, std::pair{MenuCommand::ShowContact, "frmContact"}}) {
    HelpWindow h;
    QString shown;
    // Set up before the command, because a modal dialog holds the command until it is closed. The
    // handler copies the label first and then clicks the button, which lets RunMenuCommand return.
    const testing::WhenOpen answer(testing::ModalNamed(name), [&](QWidget& dialog) {
      shown = dialog.findChild<QLabel*>("VersionLabel")->text();
      dialog.findChild<QPushButton*>()->click();
    });
    h.window.RunMenuCommand(command);
    EXPECT_EQ(shown, expected) << name;
  }
}

TEST(TypingHelpWindows, KeyboardMirrorsTheCurrentBoxAndTheListOpens) {
  HelpWindow h;
  FormulaBox* box = h.window.formulaList()->box(0);
  box->setBoxChars(EquationFromMarkup("y=x"));
  emit h.window.formulaList()->equationKeyboardRequested(0);
  auto* panel = h.window.findChild<EquPanel*>("EquPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->screen()->toPlainText(), "y=x");
  // Keys are found by object name, here the character they type. The clicks land on the panel, yet
  // the text is checked in the box it mirrors.
  panel->findChild<QPushButton*>("+")->click();
  panel->findChild<QPushButton*>("1")->click();
  EXPECT_EQ(box->toPlainText(), "y=x+1");

  emit h.window.formulaList()->shortKeysRequested();
  auto* list = h.window.findChild<FunctionsList*>("FunctionsList");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  list->findChild<QPushButton*>("CloseButton")->click();
  EXPECT_FALSE(list->isVisible());
}

}  // namespace
}  // namespace curvella
