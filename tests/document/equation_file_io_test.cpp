/*
 * Checks saving and opening equation files on a real disk. Successful saves are judged by the
 * bytes in the file and by what opening gives back, failed ones by the failure code and by the
 * folder being just as it was. Several tests therefore compare the whole folder and not just the
 * one file, which also catches leftover helper files.
 */
#include "document/equation_file_io.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/box_text.h"
#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

namespace curvella {
namespace {

namespace fs = std::filesystem;
using testing::Contents;
using testing::Put;

class EquationFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture don't share a folder.
    dir_ = fs::temp_directory_path() /
           ("curvella-doc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left, since the tests count folder entries.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

EquationDocument OneBox(std::string_view text) {
  EquationDocument doc;
  // With no attributes and no axis setup, the saved file is just the box's line and a CR LF.
  doc.Boxes.push_back({EquationBox{test::BoxOf({text})}, std::nullopt});
  return doc;
}

TEST_F(EquationFileOnDisk, SaveReplacesTheFileAndOpenReadsItBack) {
  const fs::path file = dir_ / "graphs.txt";
  Put(file, "old\r\n");
  ASSERT_EQ(SaveEquationFile(file, OneBox("y=\xD6x")), SaveFailure::None);
  EXPECT_EQ(Contents(file), "y=\xD6x\r\n");
  const OpenResult r = OpenEquationFile(file);
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.Document, OneBox("y=\xD6x"));
  // Exactly one entry: nothing but the document itself may remain after a save.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(EquationFileOnDisk, FailedSaveLeavesTheOldFileWhole) {
  const fs::path file = dir_ / "graphs.txt";
  Put(file, "old\r\n");
  // A line feed inside a box would split it into two lines, so the document is refused.
  EXPECT_EQ(SaveEquationFile(file, OneBox("y=x\n")), SaveFailure::NotStorable);
  EXPECT_EQ(SaveEquationFile(dir_ / "missing" / "graphs.txt", OneBox("y=x")), SaveFailure::WriteFailed);
  fs::create_directory(dir_ / "folder.txt");
  EXPECT_EQ(SaveEquationFile(dir_ / "folder.txt", OneBox("y=x")), SaveFailure::WriteFailed);
  EXPECT_EQ(Contents(file), "old\r\n");
  // The two entries are graphs.txt and folder.txt; the folder named missing must not have been
  // created.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

// Disk full part way, or a document made read-only: Save fails and the old
// file, like everything beside it, stays as it was.
TEST(SaveEquationFile, RefusedWritesChangeNothing) {
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "disk full" : "read-only");
    testing::ScratchFolder dir;
    const fs::path file = dir / "graphs.txt";
    Put(file, "y=1\r\n");
    if (!full) fs::permissions(file, fs::perms(0444));
    const auto before = dir.Snapshot();
    std::optional<testing::FileSizeLimit> limit;
    // Set after the setup writes and the first snapshot, so that it affects the save alone; the
    // reset lifts it before the folder is read again.
    if (full) limit.emplace(2);
    EXPECT_EQ(SaveEquationFile(file, OneBox("y=x")), SaveFailure::WriteFailed);
    limit.reset();
    EXPECT_EQ(dir.Snapshot(), before);
  }
}

// A linked, private document: the link stays, the file it names gets the
// new text and keeps its mode. A link planted at the name saving once used
// is left alone, and so is the file it points at.
TEST(SaveEquationFile, WritesThroughALinkAndNeverFollowsAPlantedOne) {
  testing::ScratchFolder dir;
  fs::create_directory(dir / "real");
  Put(dir / "real/graphs.txt", "y=1\r\n");
  fs::permissions(dir / "real/graphs.txt", fs::perms(0600));
  fs::create_symlink("real/graphs.txt", dir / "graphs.txt");
  Put(dir / "victim.txt", "keep\r\n");
  // A relative link is resolved from its own folder, so this one needs the leading ../ to reach
  // victim.txt.
  fs::create_symlink("../victim.txt", dir / "real/.graphs.txt.saving");
  fs::create_symlink("victim.txt", dir / ".graphs.txt.saving");
  // Start from the state before the save and change one entry, so every other file, link and mode
  // is required to stay the same.
  auto expected = dir.Snapshot();
  expected["real/graphs.txt"] = "mode 600: y=x\r\n";

  ASSERT_EQ(SaveEquationFile(dir / "graphs.txt", OneBox("y=x")), SaveFailure::None);
  EXPECT_EQ(dir.Snapshot(), expected);
}

TEST_F(EquationFileOnDisk, OpenReportsMissingEmptyAndFolder) {
  EXPECT_EQ(OpenEquationFile(dir_ / "none.txt").Failure, OpenFailure::Unreadable);
  EXPECT_EQ(OpenEquationFile(dir_).Failure, OpenFailure::Unreadable);
  Put(dir_ / "empty.txt", "");
  // An empty file can be read but holds no document, hence a failure code of its own.
  EXPECT_EQ(OpenEquationFile(dir_ / "empty.txt").Failure, OpenFailure::Empty);
}

}  // namespace
}  // namespace curvella
