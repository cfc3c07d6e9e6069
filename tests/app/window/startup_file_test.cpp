/*
 * Opens a file named at startup in a new main window and checks that no question is asked on the
 * way, while an unreadable file still gives its message. StartupFilePrompts stands between the
 * window and the recorded prompts, so whatever it passes on can be read from the recording. After
 * the startup file, questions reach the recording as usual.
 */
#include "app/window/startup_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "app/window/main_window.h"
#include "document/file_commands.h"
#include "support/recording_prompts.h"

namespace curvella {
namespace {

// The window as `curvella FILE` builds it, its messages recorded.
struct StartedWith {
  // The order of these members matters: prompts refers to recorded and window keeps using prompts,
  // so each must be built before its user and destroyed after it.
  testing::RecordingPrompts recorded;
  StartupFilePrompts prompts{recorded};
  MainWindow window{StartupOptions{.quick = true, .screenWidth = 1024, .prompts = &prompts, .sampleAtOnce = true}};
  Workspace& ws = window.workspace();
  bool opened = false;

  explicit StartedWith(const QString& file) {
    window.resize(1000, 700);
    window.show();
    opened = prompts.OpenStartupFile(window, file);
  }
};

TEST(StartupFile, OpensTheFileWithoutAskingFirst) {
  QTemporaryDir dir;
  const QString file = dir.filePath("two.txt");
  // Binary mode writes the line ends exactly as given on every platform.
  std::ofstream(file.toStdString(), std::ios::binary) << "y=1\r\ny=2\r\n";
  StartedWith started(file);
  EXPECT_TRUE(started.opened);
  // front() needs at least one message; the streamed part is evaluated only when the check fails,
  // and then there is one.
  EXPECT_TRUE(started.recorded.messages.empty()) << started.recorded.Texts().front();
  EXPECT_EQ(started.window.currentFile(), file);
  EXPECT_EQ(started.ws.equations.boxes[1].loadLine, "y=2");
  // Later questions are the user's again.
  started.recorded.answers = {PromptAnswer::No};
  EXPECT_FALSE(started.window.OpenFile(file));
  EXPECT_EQ(started.recorded.Texts(), std::vector<std::string>{OpenFileQuestion});
}

TEST(StartupFile, ABadFileGetsOpensMessageAndKeepsTheEmptyDocument) {
  QTemporaryDir dir;
  const QString file = dir.filePath("bad.txt");
  // The attribute block is opened but never closed, so reading fails after a valid first equation,
  // which must not remain in the document.
  std::ofstream(file.toStdString(), std::ios::binary) << "y=x\r\nDRAW_ATT {\r\n 1 \r\n";
  StartedWith started(file);
  // This file is never created; a missing file must end in the same message and state as a damaged
  // one.
  StartedWith fresh(dir.filePath("missing.txt"));
  for (StartedWith* s : {&started, &fresh}) {
    EXPECT_FALSE(s->opened);
    EXPECT_EQ(s->recorded.Texts(), std::vector<std::string>{ErrorOpeningText});
    EXPECT_TRUE(s->window.currentFile().isEmpty());
    EXPECT_TRUE(s->ws.equations.boxes[0].ticked);
    EXPECT_FALSE(s->ws.equations.boxes[1].shown);
  }
}

}  // namespace
}  // namespace curvella
