/*
 * Tests writing a file so that its target holds either the old bytes or the complete new ones.
 * Each test builds its situation in a ScratchFolder, calls WriteFileAtomically and compares the
 * folder or the file with what is expected, which also reveals temporary files left behind. The
 * returned error code is false on success, hence the ASSERT_FALSE around calls that should work.
 * The umask and the file size limit act on the whole process, so the tests hold them only around
 * the write and restore them before checking.
 */
#include "base/file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <vector>

#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

namespace curvella {
namespace {

namespace fs = std::filesystem;
using testing::Contents;
using testing::ModeOf;
using testing::Put;
using testing::ScratchFolder;

// Far larger than the size limits of 4096 and 16 bytes used below, so a limited write is sure to
// fail part way.
const std::string Big(64 * 1024, 'n');

TEST(WriteFileAtomically, ReplacesByRenameSoAnOpenReaderKeepsTheOldBytes) {
  ScratchFolder dir;
  const fs::path file = dir / "out.svg";
  Put(file, "old");
  // Opened before the write and read after it. A rename leaves the open file on the old data,
  // while truncating and rewriting in place would make this reader see the new bytes.
  std::ifstream reader(file, std::ios::binary);
  ASSERT_FALSE(WriteFileAtomically(file, Big));
  EXPECT_EQ(Contents(file), Big);
  std::string old(3, '\0');
  reader.read(old.data(), 3);
  EXPECT_EQ(old, "old");
  // One entry means that the temporary file is gone too.
  EXPECT_EQ(dir.Snapshot().size(), 1u);
}

struct RefusedCase {
  const char* name;
  // Makes the folder's situation and returns the target.
  std::function<fs::path(const ScratchFolder&)> prepare;
  // Compared as a portable condition, so the code that comes back may belong to the system's own
  // category.
  std::errc expected;
  // In bytes; without a value the write runs unlimited.
  std::optional<rlim_t> sizeLimit = std::nullopt;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedWrite : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWrite, ReportsTheFaultAndChangesNothing) {
  ScratchFolder dir;
  const fs::path target = GetParam().prepare(dir);
  const auto before = dir.Snapshot();
  std::error_code ec;
  {
    // Lives just for the call, so that neither preparing the folder nor taking the snapshots runs
    // under the limit.
    std::optional<testing::FileSizeLimit> limit;
    if (GetParam().sizeLimit) limit.emplace(*GetParam().sizeLimit);
    ec = WriteFileAtomically(target, Big);
  }
  EXPECT_TRUE(ec == GetParam().expected) << ec.message();
  // A snapshot holds modes as well as contents, so a changed permission or a stray temporary file
  // fails here just as changed bytes do.
  EXPECT_EQ(dir.Snapshot(), before);
}

fs::path OldFile(const ScratchFolder& dir) {
  Put(dir / "old.png", "old picture");
  return dir / "old.png";
}
// Renaming over a file needs write permission on the folder only, so without a check of its own
// the writer would replace this file.
fs::path ReadOnlyFile(const ScratchFolder& dir) {
  const fs::path file = OldFile(dir);
  fs::permissions(file, fs::perms(0444));
  return file;
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedWrite,
                         ::testing::Values(
                             // The disk fills part way: a short write, then EFBIG.
                             RefusedCase{"DiskFull", OldFile, std::errc::file_too_large, 4096},
                             // Root passes access(), so the mode bits must refuse it.
                             RefusedCase{"ReadOnlyTarget", ReadOnlyFile, std::errc::permission_denied},
                             RefusedCase{"LinkToReadOnlyTarget",
                                         [](const ScratchFolder& dir) {
                                           // The link may be made before its target exists. Its
                                           // relative text is resolved from the link's own folder.
                                           fs::create_symlink("old.png", dir / "link.png");
                                           ReadOnlyFile(dir);
                                           return dir / "link.png";
                                         },
                                         std::errc::permission_denied},
                             RefusedCase{"TargetIsAFolder",
                                         [](const ScratchFolder& dir) {
                                           // The folder stands where the file should go, so the
                                           // target exists but cannot be replaced by a file.
                                           fs::create_directory(dir / "folder.png");
                                           return dir / "folder.png";
                                         },
                                         std::errc::is_a_directory},
                             RefusedCase{"MissingFolder",
                                         [](const ScratchFolder& dir) { return dir / "missing" / "new.png"; },
                                         std::errc::no_such_file_or_directory},
                             RefusedCase{"LinkLoop",
                                         [](const ScratchFolder& dir) {
                                           // The two links name each other, so following them
                                           // never reaches a file.
                                           fs::create_symlink("b.png", dir / "a.png");
                                           fs::create_symlink("a.png", dir / "b.png");
                                           return dir / "a.png";
                                         },
                                         std::errc::too_many_symbolic_link_levels}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
  const char* name;
  std::optional<unsigned> existing;  // none: the target is new
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class WrittenMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WrittenMode, KeepsTheOldModeOrGivesANewFileTheUsualOne) {
  ScratchFolder dir;
  const fs::path file = dir / "eq.txt";
  // Fixes the mask so that the expected mode does not depend on who runs the test. The old mask is
  // put back before the first ASSERT, which could otherwise leave the test with the mask still
  // changed.
  const mode_t mask = ::umask(022);
  if (GetParam().existing) {
    Put(file, "old");
    fs::permissions(file, fs::perms(*GetParam().existing));
  }
  const std::error_code ec = WriteFileAtomically(file, "new");
  ::umask(mask);
  ASSERT_FALSE(ec) << ec.message();
  EXPECT_EQ(Contents(file), "new");
  // A new file gets 0666 & ~022 = 0644. An existing 0664 must stay 0664, although creating a file
  // with that mode under this mask would give 0644.
  EXPECT_EQ(ModeOf(file), GetParam().existing ? *GetParam().existing : 0666u & ~022u);
}

INSTANTIATE_TEST_SUITE_P(Cases, WrittenMode,
                         ::testing::Values(ModeCase{"NewFile", std::nullopt},
                                           // Others must not read a private file, not even its temporary copy.
                                           ModeCase{"Private", 0600u},
                                           // Bits the umask would clear stay set.
                                           ModeCase{"GroupWritable", 0664u}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
  const char* name;
  const char* link;    // where the link points, from the link's folder
  bool absolute;       // the link holds the full path instead
  const char* ending;  // the file the chain ends at, from the scratch folder
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class LinkedTarget : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedTarget, IsWrittenThroughAndStaysALink) {
  ScratchFolder dir;
  fs::create_directories(dir / "saved" / "deep");
  fs::create_directory(dir / "links");
  Put(dir / "saved/real.txt", "old");
  // Read from saved/deep this leads to saved/real.txt; read from links, where the chain starts, it
  // would lead to a real.txt directly in the scratch folder. The Chain case therefore fails if
  // each hop is not resolved from its own folder.
  fs::create_symlink("../real.txt", dir / "saved/deep/hop.txt");
  const fs::path link = dir / "links/eq.txt";
  const fs::path pointsTo = GetParam().link;
  // The absolute form joins the links folder with ../saved/real.txt and normalises the text, which
  // gives the full path of saved/real.txt.
  fs::create_symlink(GetParam().absolute ? (dir / "links" / pointsTo).lexically_normal() : pointsTo, link);
  // umask() can only report the mask by setting one, so it is set to 0 and restored at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  auto expected = dir.Snapshot();
  // Only the entry at the end of the chain may differ, or appear if the link dangles. The links
  // keep their old entries, so replacing one by a regular file would fail the comparison.
  expected[GetParam().ending] = (std::ostringstream() << "mode " << std::oct << (0666 & ~mask) << ": new").str();

  ASSERT_FALSE(WriteFileAtomically(link, "new"));
  EXPECT_EQ(dir.Snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LinkedTarget,
                         ::testing::Values(LinkCase{"Relative", "../saved/real.txt", false, "saved/real.txt"},
                                           LinkCase{"Absolute", "../saved/real.txt", true, "saved/real.txt"},
                                           LinkCase{"Chain", "../saved/deep/hop.txt", false, "saved/real.txt"},
                                           // As open() through it would: the named file is made.
                                           LinkCase{"Dangling", "../saved/new.txt", false, "saved/new.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A signal handler removes the file it was told of: the name must come
// before the file exists and the word that it is gone after it is, on
// success and failure alike.
class RecordingWatch : public TemporaryFileWatch {
 public:
  void Making(const fs::path& temporary) override {
    names.push_back(temporary);
    // Keeps a true once seen, so a later call cannot hide an early fault.
    existedWhenNamed = existedWhenNamed || fs::exists(temporary);
  }
  void Gone() override {
    ++gone;
    // Needs an earlier call of Making, because back() on an empty vector is undefined.
    existsWhenGone = existsWhenGone || fs::exists(names.back());
  }
  std::vector<fs::path> names;
  int gone = 0;
  bool existedWhenNamed = false, existsWhenGone = false;
};

TEST(WriteFileAtomically, NamesItsTemporaryFileBeforeMakingItAndSaysWhenItIsGone) {
  ScratchFolder dir;
  // The failing pass runs second and so meets the eq.txt that the first pass wrote.
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "disk full" : "written");
    RecordingWatch watch;
    std::optional<testing::FileSizeLimit> limit;
    if (full) limit.emplace(16);
    const std::error_code ec = WriteFileAtomically(dir / "eq.txt", Big, &watch);
    // Lifts the limit before the checks, which may have output of their own to write.
    limit.reset();
    EXPECT_EQ(static_cast<bool>(ec), full);
    ASSERT_EQ(watch.names.size(), 1u);
    // The temporary file shares the target's folder because a rename cannot cross file systems.
    EXPECT_EQ(watch.names[0].parent_path(), dir.path());
    // Exactly one notice, whether the file was renamed into place or removed after the failure.
    EXPECT_EQ(watch.gone, 1);
    EXPECT_FALSE(watch.existedWhenNamed);
    EXPECT_FALSE(watch.existsWhenGone);
  }
}

TEST(WriteFailureReason, SaysReadOnlyForATargetWithoutWritePermission) {
  ScratchFolder dir;
  Put(dir / "locked.txt", "old");
  fs::permissions(dir / "locked.txt", fs::perms(0444));
  // The reason depends on the path as well as the error: a target without write permission gets a
  // short wording, while the missing folder below gets the system's text.
  EXPECT_EQ(WriteFailureReason(dir / "locked.txt", WriteFileAtomically(dir / "locked.txt", "new")), "read-only");
  EXPECT_EQ(WriteFailureReason(dir / "none/x.txt", WriteFileAtomically(dir / "none/x.txt", "new")),
            "No such file or directory");
}

}  // namespace
}  // namespace curvella
