#pragma once
// The fault of a dialog field that does not hold what it must.
#include <string>

#include "base/fault.h"

namespace curvella {

inline Fault InvalidEntry(std::string text) { return {std::move(text), "Invalid Entry", PromptIcon::Error}; }

}  // namespace curvella
