#pragma once
// Why an equation file could not be opened, in a few words for a command
// line: the window shows only its message box.
#include <string>

#include "document/equation_file_reader.h"

namespace curvella {

std::string OpenFailureReason(const OpenResult& result);

}  // namespace curvella
