/*
 * Runs previewing and printing through the main window's menu commands and checks that real PDF
 * files come out. Recorded prompts supply the file names, and PrintWhenOpen presses the button
 * inside the modal dialog. Both must be set up before the call that opens the dialog, since that
 * call does not return until the dialog closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/main_window.h"
#include "print/preview.h"
#include "support/recording_prompts.h"

namespace curvella {
namespace {

// Presses "Print" in the Printer Setup dialog once it is open, noting
// whether it came up in portrait.
void PrintWhenOpen(std::optional<bool>& portrait) {
  // A zero timer fires once the dialog's own event loop runs. The reference must stay valid until
  // then, so the caller keeps the optional in its own scope.
  QTimer::singleShot(0, [&portrait] {
    QWidget* dialog = QApplication::activeModalWidget();
    // With no such dialog open, portrait stays as it was and nothing is pressed.
    if (dialog == nullptr || dialog->objectName() != "PrinterForm") return;
    portrait = dialog->findChild<QRadioButton*>("Portrait")->isChecked();
    dialog->findChild<QPushButton*>("Command1")->click();
  });
}

bool IsPdf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) && f.read(4) == "%PDF";
}

TEST(PrintCommands, PreviewAndPrintFromTheMenuButtons) {
  testing::RecordingPrompts prompts;
  MainWindow window{StartupOptions{true, 1024, &prompts}};
  window.resize(1000, 700);
  window.show();
  QTemporaryDir dir;

  window.MenuCommand(12);
  auto* preview = window.findChild<Preview*>("Preview");
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  preview->SetPortrait(true);
  EXPECT_LT(preview->page().Width(), preview->page().Height());

  const QString fromPreview = dir.filePath("preview.pdf");
  prompts.fileNames = {fromPreview.toStdString()};
  std::optional<bool> portrait;
  PrintWhenOpen(portrait);
  preview->Print();
  // The form has to take over the orientation set on the preview above.
  EXPECT_EQ(portrait, true);
  EXPECT_TRUE(IsPdf(fromPreview));

  preview->close();
  // The closed preview is deleted from the event loop, so the loop must run before the search can
  // find nothing.
  QTest::qWait(10);
  EXPECT_EQ(window.findChild<Preview*>("Preview"), nullptr);

  const QString fromArea = dir.filePath("area.pdf");
  prompts.fileNames = {fromArea.toStdString()};
  PrintWhenOpen(portrait);
  window.MenuCommand(13);
  EXPECT_TRUE(IsPdf(fromArea));
  EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace curvella
