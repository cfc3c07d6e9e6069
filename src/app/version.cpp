/*
 * Joins a version's numbers: 1, 0, 0 gives "1.00".
 */
#include "app/version.h"

namespace curvella {

std::string VersionText(const ProgramVersion& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + std::to_string(v.revision);
}

}  // namespace curvella
