#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include "app/help_viewer.h"
#include "app/main_window.h"
#include "app/version.h"
#include "support/recording_prompts.h"

namespace curvella {
namespace {

struct HelpWindow {
  testing::RecordingPrompts prompts;
  MainWindow window{StartupOptions{true, 1024, &prompts}};
  HelpWindow() {
    window.resize(1000, 700);
    window.show();
  }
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

  h.window.MenuCommand(4);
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
  for (const auto& [button, name] : {std::pair{6, "frmAbout"}, std::pair{5, "frmContact"}}) {
    HelpWindow h;
    QString shown;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr) return;
      if (dialog->objectName() == name) shown = dialog->findChild<QLabel*>("VersionLabel")->text();
      dialog->findChild<QPushButton*>()->click();
    });
    h.window.MenuCommand(button);
    EXPECT_EQ(shown, expected) << name;
  }
}

}  // namespace
}  // namespace curvella
