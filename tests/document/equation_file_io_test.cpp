#include "document/equation_file_io.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/box_text.h"

namespace curvella {
namespace {

namespace fs = std::filesystem;

class EquationFileOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("curvella-doc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

  fs::path dir_;
};

EquationDocument OneBox(std::string_view text) {
  EquationDocument doc;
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
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(EquationFileOnDisk, FailedSaveLeavesTheOldFileWhole) {
  const fs::path file = dir_ / "graphs.txt";
  Put(file, "old\r\n");
  EXPECT_EQ(SaveEquationFile(file, OneBox("y=x\n")), SaveFailure::NotStorable);
  EXPECT_EQ(SaveEquationFile(dir_ / "missing" / "graphs.txt", OneBox("y=x")), SaveFailure::WriteFailed);
  fs::create_directory(dir_ / "folder.txt");
  EXPECT_EQ(SaveEquationFile(dir_ / "folder.txt", OneBox("y=x")), SaveFailure::WriteFailed);
  EXPECT_EQ(Contents(file), "old\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(EquationFileOnDisk, OpenReportsMissingEmptyAndFolder) {
  EXPECT_EQ(OpenEquationFile(dir_ / "none.txt").Failure, OpenFailure::Unreadable);
  EXPECT_EQ(OpenEquationFile(dir_).Failure, OpenFailure::Unreadable);
  Put(dir_ / "empty.txt", "");
  EXPECT_EQ(OpenEquationFile(dir_ / "empty.txt").Failure, OpenFailure::Empty);
}

}  // namespace
}  // namespace curvella
