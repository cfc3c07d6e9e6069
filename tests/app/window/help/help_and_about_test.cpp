/*
 * Drives the help viewer, the about and contact dialogs and the typing-help windows through a main
 * window, except for one viewer that is built on its own. HelpWindow supplies the main window and
 * looks up the help browser in it. A modal dialog holds up the command that opens it, so a
 * WhenOpen handler is set up first and the menu command runs second. The handler works on the
 * dialog, closes it and leaves what it saw in locals, which are checked once the command has
 * returned.
 */
#include <gtest/gtest.h>

#include "support/quick_window.h"
#include "support/when_open.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "app/version.h"
#include "app/window/help/help_viewer.h"
#include "app/window/main_window.h"
#include "document/box_markup.h"
#include "editor/ui/equ_panel.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "editor/ui/functions_list.h"
#include "support/recording_prompts.h"

namespace curvella {
namespace {

struct HelpWindow : testing::QuickWindow {
  QTextBrowser* Browser() const {
    auto* viewer = window.findChild<HelpViewer*>("HelpViewer");
    // A viewer that exists but is hidden counts as no browser, so a null result means that no help
    // is on the screen.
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

  // The viewer is still open at the keyword page here, so this command has to move it to another
  // page, not just show it.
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
    // A fresh window for each command keeps the first dialog from being found by the second round.
    HelpWindow h;
    QString shown;
    const testing::WhenOpen answer(testing::ModalNamed(name), [&](QWidget& dialog) {
      shown = dialog.findChild<QLabel*>("VersionLabel")->text();
      // Takes the first push button found in the dialog. The click has to close the dialog, or the
      // menu command below would not return.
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
  // The keys of the panel are found by object name, which is the character they type. The two
  // clicks must append to the box itself, turning y=x into y=x+1.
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

// One dialog that offers help: its object name, the command that opens it, and the object name of
// its help button.
struct HelpFromDialog {
  const char* dialog;
  MenuCommand command;
  const char* helpButton;
};

void PrintTo(const HelpFromDialog& c, std::ostream* os) { *os << c.dialog; }

class HelpBesideDialog : public ::testing::TestWithParam<HelpFromDialog> {};

// The help belonged to the main window, which the open modal dialog blocks:
// it showed, covered the dialog, and ignored every click until the dialog
// was closed.
TEST_P(HelpBesideDialog, TakesClicksWhileTheDialogIsOpenAndLeavesItUncovered) {
  HelpWindow h;
  h.ws.equations.boxes[0].ticked = true;
  const QRect screen = h.window.screen()->availableGeometry();
  // The main window fills the usable screen, so the help has to find room beside the dialog and on
  // top of the main window.
  h.window.setGeometry(screen);
  QRect dialogAt, helpAt;
  bool clickedClosed = false;
  const testing::WhenOpen open(testing::ModalNamed(GetParam().dialog), [&](QWidget& dialog) {
    auto* help = dialog.findChild<QPushButton*>(GetParam().helpButton);
    ASSERT_NE(help, nullptr);
    help->click();
    auto* viewer = h.window.findChild<HelpViewer*>("HelpViewer");
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(viewer->isVisible());
    // Both frames are read while both windows are visible, before the click below closes the help.
    dialogAt = dialog.frameGeometry();
    helpAt = viewer->frameGeometry();
    // Through the window system, where a blocked window drops the click.
    QWidget* close = viewer->findChild<QPushButton*>("HelpClose");
    QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {}, close->mapTo(viewer, close->rect().center()));
    clickedClosed = !viewer->isVisible();
    // Left open, it stays open when the dialog goes.
    help->click();
    // Ends the modal dialog with the help still open, so that RunMenuCommand returns and the
    // checks below can run.
    static_cast<QDialog&>(dialog).reject();
  });
  h.window.RunMenuCommand(GetParam().command);
  ASSERT_TRUE(open.acted());
  EXPECT_TRUE(clickedClosed);
  EXPECT_FALSE(helpAt.intersects(dialogAt))
      << helpAt.x() << "," << helpAt.y() << " " << helpAt.width() << "x" << helpAt.height() << " over " << dialogAt.x()
      << "," << dialogAt.y() << " " << dialogAt.width() << "x" << dialogAt.height();
  EXPECT_TRUE(screen.contains(helpAt));
  ASSERT_NE(h.Browser(), nullptr) << "the help went with the dialog";
  EXPECT_FALSE(h.Browser()->documentTitle().isEmpty());
  h.window.RunMenuCommand(MenuCommand::ShowHelp);
  EXPECT_EQ(h.Browser()->documentTitle(), "Contents");
  // The help was opened from the dialog and from the menu, and both must share one viewer owned by
  // the main window.
  EXPECT_EQ(h.window.findChildren<HelpViewer*>().size(), 1);
}

// The button name is part of the case because the value table calls its help button Command4.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, HelpBesideDialog,
    ::testing::Values(HelpFromDialog{"CalculationSetup", MenuCommand::CalculationSetup, "HelpButton"},
                      HelpFromDialog{"AxisSet", MenuCommand::AxisSetup, "HelpButton"},
                      HelpFromDialog{"ValueTable", MenuCommand::ValueTable, "Command4"}),
    [](const ::testing::TestParamInfo<HelpFromDialog>& info) { return std::string(info.param.dialog); });

}  // namespace
}  // namespace curvella
