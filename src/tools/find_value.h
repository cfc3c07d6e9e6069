#pragma once
// Find value: the missing coordinate of a point on the first ticked
// equation, evaluated directly or searched over the visible range.
#include <array>
#include <string>

namespace curvella {

struct Workspace;

// The boxes X, Y and Z (Text1, Text2, Text3). The empty box of the first
// matching rule gets the result, "-" when it cannot be computed; faults
// are shown as messages. Returns true when a box was written.
bool FindValue(Workspace& ws, bool mode3d, std::array<std::string, 3>& boxes);

// Make Center: the axis centre from the boxes. False, with the "Invalid
// Center Coordinate!" message, when a needed box is not a number.
bool FindMakeCenter(Workspace& ws, bool mode3d, const std::array<std::string, 3>& boxes);

}  // namespace curvella
