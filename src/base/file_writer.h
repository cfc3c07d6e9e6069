#pragma once
// Replaces a file's contents in one step: the bytes go to a fresh temporary
// file beside the target, reach the disk, and only then take the target's
// name. Whatever fails on the way, the old file stays as it was.
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace curvella {

// Told the temporary file's name before it is made and when it is gone
// (renamed or removed), so that a signal that ends the process meanwhile
// can remove it first.
class TemporaryFileWatch {
 public:
  virtual void Making(const std::filesystem::path& temporary) = 0;
  virtual void Gone() = 0;

 protected:
  ~TemporaryFileWatch() = default;
};

// A symlinked target is written through: the link stays and the file it
// names is replaced. The new file keeps the old one's permissions, or gets
// those of any new file. A target without write permission is refused.
// Returns an empty error code on success.
std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                    TemporaryFileWatch* watch = nullptr);

// Why a write failed, in a few words: the system's text, or "read-only"
// for a target that may not be written.
std::string WriteFailureReason(const std::filesystem::path& target, std::error_code error);

}  // namespace curvella
