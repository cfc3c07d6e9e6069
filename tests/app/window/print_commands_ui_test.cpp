#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/window/main_window.h"
#include "print/ui/preview.h"
#include "support/quick_window.h"
#include "support/when_open.h"

namespace curvella {
namespace {

// Presses "Print" in the Printer Setup dialog once it is open, noting
// whether it came up in portrait. From the menu or over the preview, it
// opens on the screen.
std::unique_ptr<testing::WhenOpen> PrintWhenOpen(std::optional<bool>& portrait) {
  // The handler writes through the reference, so the caller's optional must outlive the returned
  // object.
  return std::make_unique<testing::WhenOpen>(testing::ModalNamed("PrinterForm"), [&portrait](QWidget& dialog) {
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    portrait = dialog.findChild<QRadioButton*>("Portrait")->isChecked();
    dialog.findChild<QPushButton*>("Command1")->click();
  });
}

bool IsPdf(const QString& path) {
  // PDF files start with these four characters; a file that was never written cannot be opened and
  // also gives false.
  QFile f(path);
  return f.open(QIODevice::ReadOnly) && f.read(4) == "%PDF";
}

TEST(PrintCommands, PreviewAndPrintFromTheMenuButtons) {
  testing::QuickWindow q;
  MainWindow& window = q.window;
  testing::RecordingPrompts& prompts = q.prompts;
  QTemporaryDir dir;

  window.RunMenuCommand(MenuCommand::PrintPreview);
  auto* preview = window.findChild<Preview*>("Preview");
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  preview->SetPortrait(true);
  EXPECT_LT(preview->page().Width(), preview->page().Height());

  const QString fromPreview = dir.filePath("preview.pdf");
  prompts.fileNames = {fromPreview.toStdString()};
  std::optional<bool> portrait;
  auto printer = PrintWhenOpen(portrait);
  preview->Print();
  // The preview's portrait setting must carry over into the dialog. The comparison also fails if
  // the dialog never opened, since the optional would then be empty.
  EXPECT_EQ(portrait, true);
  EXPECT_TRUE(IsPdf(fromPreview));

  preview->close();
  // The closed preview deletes itself later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChild<Preview*>("Preview") == nullptr; }, 10000));

  const QString fromArea = dir.filePath("area.pdf");
  prompts.fileNames = {fromArea.toStdString()};
  // The second dialog gets a handler of its own, again before the command that opens it.
  printer = PrintWhenOpen(portrait);
  window.RunMenuCommand(MenuCommand::Print);
  EXPECT_TRUE(IsPdf(fromArea));
  EXPECT_TRUE(prompts.messages.empty());
}

Preview* OpenPreview(MainWindow& window) {
  window.RunMenuCommand(MenuCommand::PrintPreview);
  auto* preview = window.findChild<Preview*>("Preview");
  EXPECT_NE(preview, nullptr);
  if (preview) EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
  return preview;
}

void ClosePreview(MainWindow& window, Preview& preview) {
  preview.close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.findChild<Preview*>("Preview") == nullptr; }, 10000));
}

// Restored from maximised (or where nothing maximises it) the preview is a
// window over most of the screen, centred; a new one stands where the user
// left the last one, at its size.
TEST(PrintCommands, PreviewRestoresToMostOfTheScreenAndOpensWhereItWasLeft) {
  testing::QuickWindow q;
  Preview* preview = OpenPreview(q.window);
  ASSERT_NE(preview, nullptr);
  const QRect free = q.window.screen()->availableGeometry();
  preview->showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->isMaximized(); }, 10000));
  const QRect normal = preview->geometry();
  EXPECT_GE(normal.width(), free.width() * 3 / 4) << normal.width();
  EXPECT_GE(normal.height(), free.height() * 3 / 4) << normal.height();
  EXPECT_TRUE(free.contains(normal));
  EXPECT_LE((normal.center() - free.center()).manhattanLength(), 4);

  const QRect moved(free.topLeft() + QPoint(30, 40), QSize(500, 400));
  preview->setGeometry(moved);
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->geometry() == moved; }, 10000));
  ClosePreview(q.window, *preview);
  preview = OpenPreview(q.window);
  ASSERT_NE(preview, nullptr);
  EXPECT_FALSE(preview->isMaximized());
  EXPECT_EQ(preview->geometry(), moved);
  ClosePreview(q.window, *preview);
}

}  // namespace
}  // namespace curvella
