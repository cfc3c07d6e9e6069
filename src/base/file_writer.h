#pragma once
// Replaces a file's contents in one step: the bytes go to a fresh temporary
// file beside the target, reach the disk, and only then take the target's
// name. Whatever fails on the way, the old file stays as it was.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace curvella {

// A symlinked target is written through: the link stays and the file it
// names is replaced. The new file keeps the old one's permissions, or gets
// those of any new file. A target without write permission is refused.
// Returns an empty error code on success.
std::error_code WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace curvella
