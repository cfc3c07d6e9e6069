#pragma once
// Equation files on disk. Saving writes a temporary file beside the target
// and renames it over the target, so a failed save leaves the old file whole.
#include <filesystem>

#include "document/equation_document.h"
#include "document/equation_file_reader.h"

namespace curvella {

enum class SaveFailure {
  None,
  NotStorable,  // the document would not read back as written
  WriteFailed,  // folder missing, file read-only, disk full, ...
};

SaveFailure SaveEquationFile(const std::filesystem::path& path, const EquationDocument& doc);

// A missing or unreadable file is Unreadable, one over MaxFileSize TooLarge.
OpenResult OpenEquationFile(const std::filesystem::path& path);

}  // namespace curvella
