#pragma once
#include <string>

namespace curvella {

struct ProgramVersion {
  int major = 1;
  int minor = 0;
  int revision = 0;
};

inline constexpr ProgramVersion CurrentVersion{1, 0, 0};

// Minor and revision run together: 5, 1, 0 reads "5.10".
std::string VersionText(const ProgramVersion& v);

}  // namespace curvella
