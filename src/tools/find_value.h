#pragma once
// Find value: the missing coordinate of a point on the first ticked
// equation, evaluated directly or searched over the visible range.
#include <array>
#include <string>

#include "base/fault.h"

namespace curvella {

struct AxisSettings;
struct EquationTable;
struct EvalContext;
struct ViewState;

// What a search reads, the point it moves and the centre Make Center sets.
struct SearchInputs {
  EquationTable& equations;
  EvalContext& eval;
  const ViewState& view;
  AxisSettings& axis;
};

// The widest text Find writes into a box: fifteen significant digits, a
// sign and a three-digit exponent.
inline constexpr const char* WidestResultText = "-8.88888888888888E-308";

// The boxes X, Y and Z (Text1, Text2, Text3). The empty box of the first
// matching rule gets the result, "-" when it cannot be computed; faults
// go to the sink. Returns true when a box was written.
bool FindValue(const SearchInputs& s, bool mode3d, std::array<std::string, 3>& boxes, Faults& faults);

// Make Center: the axis centre from the boxes. False, with the "Invalid
// Center Coordinate!" fault, when a needed box is not a number.
bool FindMakeCenter(const ViewState& view, AxisSettings& axis, bool mode3d, const std::array<std::string, 3>& boxes,
                    Faults& faults);

}  // namespace curvella
