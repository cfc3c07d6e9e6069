/*
 * Joins the byte-level reader and writer to the disk. Both ways hold the whole file in one string:
 * saving builds it before the target is touched, and opening checks the size before allocating.
 */
#include "document/equation_file_io.h"

#include <cerrno>
#include <fstream>
#include <string>

#include "base/file_writer.h"
#include "document/equation_file_writer.h"

namespace curvella {

SaveFailure SaveEquationFile(const std::filesystem::path& path, const EquationDocument& doc) {
  const auto bytes = WriteEquationFile(doc);
  if (!bytes) return SaveFailure::NotStorable;
  // A true result from the write means an error.
  return WriteFileAtomically(path, *bytes) ? SaveFailure::WriteFailed : SaveFailure::None;
}

OpenResult OpenEquationFile(const std::filesystem::path& path) {
  OpenResult result;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    result.Failure = OpenFailure::Unreadable;
    result.SystemError = ec;
    return result;
  }
  if (size > MaxFileSize) {
    result.Failure = OpenFailure::TooLarge;
    return result;
  }
  // Cleared so that a stale value is not reported if the read fails.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in && !in.eof()) {
    result.Failure = OpenFailure::Unreadable;
    result.SystemError = errno ? std::error_code(errno, std::generic_category()) : make_error_code(std::errc::io_error);
    return result;
  }
  // Drops the unread tail when the file shrank after its size was taken.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return ReadEquationFile(bytes);
}

}  // namespace curvella
