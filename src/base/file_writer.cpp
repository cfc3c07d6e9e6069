#include "base/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace curvella {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Moves path along a chain of symlinks to the file it ends at.
std::error_code FollowLinks(fs::path& path) {
  for (int hops = 0;; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return {};
    if (hops == 40) return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    const fs::path next = fs::read_symlink(path, ec);
    if (ec) return ec;
    path = path.parent_path() / next;
  }
}

// Root may write anything, so the mode bits are read as well as asked.
std::error_code Replaceable(const fs::path& path, const struct stat& old) {
  if (S_ISDIR(old.st_mode)) return std::make_error_code(std::errc::is_a_directory);
  if (!S_ISREG(old.st_mode)) return std::make_error_code(std::errc::invalid_argument);
  if ((old.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0)
    return std::make_error_code(std::errc::permission_denied);
  return {};
}

// O_EXCL never opens a name that is already there, a planted symlink
// included; a random name keeps others from taking it first.
int CreateTemporary(const fs::path& folder, const std::string& name, mode_t mode, fs::path& temp,
                    TemporaryFileWatch* watch) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    temp = folder / ("." + name.substr(0, 100) + "." + suffix);
    if (watch) watch->Making(temp);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    const int error = errno;
    if (watch) watch->Gone();
    errno = error;
    if (error != EEXIST) return fd;
  }
  return -1;
}

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LastError();
    if (n == 0) return std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

std::error_code Sync(int fd) {
  while (::fsync(fd) != 0)
    if (errno != EINTR) return LastError();
  return {};
}

// The umask trimmed the mode at creation; the old file's mode is kept whole.
std::error_code Fill(int fd, const struct stat* old, std::string_view bytes) {
  if (old && ::fchmod(fd, old->st_mode & 07777) != 0) return LastError();
  if (auto ec = WriteAll(fd, bytes)) return ec;
  return Sync(fd);
}

// Makes the rename itself durable. The new file is in place by then, so a
// folder that cannot be synced does not fail the write.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  Sync(fd);
  ::close(fd);
}

}  // namespace

std::error_code WriteFileAtomically(const fs::path& target, std::string_view bytes, TemporaryFileWatch* watch) {
  fs::path path = target;
  if (auto ec = FollowLinks(path)) return ec;
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return LastError();
  if (exists)
    if (auto ec = Replaceable(path, old)) return ec;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::path temp;
  const int fd = CreateTemporary(folder, path.filename().string(), exists ? old.st_mode & 0777 : 0666, temp, watch);
  if (fd < 0) return LastError();
  std::error_code ec = Fill(fd, exists ? &old : nullptr, bytes);
  if (::close(fd) != 0 && !ec) ec = LastError();
  if (!ec && ::rename(temp.c_str(), path.c_str()) != 0) ec = LastError();
  if (ec) ::unlink(temp.c_str());
  if (watch) watch->Gone();
  if (ec) return ec;
  SyncFolder(folder);
  return {};
}

std::string WriteFailureReason(const fs::path& target, std::error_code error) {
  struct stat s {};
  if (error == std::errc::permission_denied && ::stat(target.c_str(), &s) == 0 && S_ISREG(s.st_mode) &&
      (s.st_mode & 0222) == 0)
    return "read-only";
  return error.message();
}

}  // namespace curvella
