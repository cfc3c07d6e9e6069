#pragma once
// The defaults routine of the start-up; it runs twice, so whatever an
// earlier step changed between the runs is put back.
#include <string>

namespace curvella {

struct Workspace;

// The 3D axis dialog's options that the defaults read.
struct Axis3DOptions {
  bool RealWorldAxis = false;
  std::string AngleText = "45";
};

void SetStartupDefaults(Workspace& ws, const Axis3DOptions& axis3D);

}  // namespace curvella
