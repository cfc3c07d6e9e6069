#pragma once
// The fields of the Axis Setup dialog: the live axis settings read by the
// view derivation and the axis drawing, and their 51-value snapshot.
#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "base/colour.h"
#include "base/surface.h"

namespace curvella {

struct AxisSettings {
  // The Div(0)-Div(7) fields as typed: all, x, y and z division counts,
  // then all, x, y and z units.
  std::array<std::string, 8> scaleText{"5", "5", "5", "5", "1", "1", "1", "1"};
  // The x, y and z units, read from scaleText[5-7] by ReadUnits when those
  // texts are set (0 for a text without a number).
  std::array<double, 3> unit{1, 1, 1};
  std::string centerX = "0", centerY = "0", centerZ = "0";
  bool sameDivisions = true;
  bool sameUnits = true;
  bool piXAxis = false;  // x numbers in multiples of pi
  bool showAxis = true;
  bool showTicks = true;
  bool showTickNumbers = true;
  bool showGrid = true;
  bool showArrows = true;
  bool showXYLabels = true;
  bool sameLengthAxes = false;
  bool keepAxisCenter = false;
  // Axes, numbers and labels, grid, sheet.
  std::array<Colour, 4> colour{0x000000, 0x000000, 0xC0C0C0, 0xFFFFFF};
  // Axis width, grid width, tick size, as chosen in their lists.
  std::array<std::string, 3> sizeText{"1", "1", "5"};
  std::array<std::string, 6> rangeText{"-5", "5", "-5", "5", "-5", "5"};
  FontSpec font;
  bool operator==(const AxisSettings&) const = default;
};

// Reads the three unit texts into unit, leniently ("2abc" is 2), so the
// derivation never reads text.
void ReadUnits(AxisSettings& axis);

// One entry of the settings list: empty, text, 16-bit or 32-bit value.
using AxisAttValue = std::variant<std::monostate, std::string, std::int16_t, std::int32_t>;
inline constexpr int AxisAttCount = 51;
using AxisAttList = std::array<AxisAttValue, AxisAttCount>;
// The entries that hold the view: the four unit texts (all, x, y, z) and
// the centre.
inline constexpr int AllUnitsAtt = 4, ZUnitsAtt = 7;
inline constexpr int CenterXAtt = 10, CenterYAtt = 11, CenterZAtt = 12;

enum class AxisSnapshot {
  FirstLoad,  // entries 0-29
  Ok          // every entry the dialog owns
};

void SnapshotAxisAtt(const AxisSettings& settings, AxisSnapshot which, AxisAttList& att);

// Puts the list back into the fields. Entries that are empty or cannot be
// read keep their field as it is; the second copies of the check boxes
// (40-47) are applied last and so win. The units are read again.
void LoadCurrentAtt(const AxisAttList& att, AxisSettings& settings);

// The line an equation file holds for an entry: text unchanged, numbers
// with a blank before non-negative values and one blank after.
std::string AxisAttText(const AxisAttValue& value);

}  // namespace curvella
