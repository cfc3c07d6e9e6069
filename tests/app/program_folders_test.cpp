#include "app/program_folders.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace curvella {
namespace {

// A build tree keeps everything beside the program, as it always did.
TEST(ProgramFolders, WithHelpBesideTheProgramEverythingStaysThere) {
  QTemporaryDir root;
  QDir(root.path()).mkpath("build/src/help");
  const QString program = root.filePath("build/src");
  const ProgramFolders f = FindProgramFolders(program, root.filePath("Documents"));
  EXPECT_EQ(f.data.absolutePath(), program);
  EXPECT_EQ(f.user.absolutePath(), program);
  EXPECT_EQ(f.soundModule, program + "/curvella_sound");
  EXPECT_EQ(f.windowModule, program + "/curvella_window.so");
}

// Installed: read-only data under share/, the user's files under their
// documents (never the program's folder, which the user cannot write).
TEST(ProgramFolders, InstalledReadsSharedDataAndWritesUnderDocuments) {
  QTemporaryDir root;
  QDir(root.path()).mkpath("usr/bin");
  const ProgramFolders f = FindProgramFolders(root.filePath("usr/bin"), root.filePath("home/Documents"));
  EXPECT_EQ(f.data.absolutePath(), root.filePath("usr/share/curvella"));
  EXPECT_EQ(f.user.absolutePath(), root.filePath("home/Documents/Curvella"));
  EXPECT_EQ(f.soundModule, root.filePath("usr/lib/curvella/curvella_sound"));
  EXPECT_EQ(f.windowModule, root.filePath("usr/lib/curvella/curvella_window.so"));
}

}  // namespace
}  // namespace curvella
