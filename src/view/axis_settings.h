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
  // All Divs, X/Y/Z Divs, All Units, X/Y/Z Unit.
  std::array<std::string, 8> Div{"5", "5", "5", "5", "1", "1", "1", "1"};
  std::string AxisCenterX = "0", AxisCenterY = "0", AxisCenterZ = "0";
  bool SameDivisionsCheck = true;
  bool SameUnitCheck = true;
  bool PI_UnitCheck = false;
  bool Check2 = true;      // Show Axis
  bool ShowTicks = true;
  bool ShowTick = true;    // Tick Numbers
  bool Check1 = true;      // Show Grids
  bool ShowArrows = true;
  bool ShowXYLabels = true;
  bool SameLenghtAxis = false;
  bool KeepAxisCenter = false;
  // Axes, numbers and labels, grid, sheet.
  std::array<Colour, 4> AxisColor{0x000000, 0x000000, 0xC0C0C0, 0xFFFFFF};
  // Axis width, grid width, tick size.
  std::array<std::string, 3> SizeCombo{"1", "1", "5"};
  std::array<std::string, 6> RangeText{"-5", "5", "-5", "5", "-5", "5"};
  FontSpec AxisFont;
};

// One entry of the settings list: empty, text, 16-bit or 32-bit value.
using AxisAttValue = std::variant<std::monostate, std::string, std::int16_t, std::int32_t>;
inline constexpr int AxisAttCount = 51;
using AxisAttList = std::array<AxisAttValue, AxisAttCount>;

enum class AxisSnapshot {
  FirstLoad,  // entries 0-29
  Ok          // every entry the dialog owns
};

void SnapshotAxisAtt(const AxisSettings& settings, AxisSnapshot which, AxisAttList& att);

// Puts the list back into the fields. Entries that are empty or cannot be
// read keep their field as it is; the second copies of the check boxes
// (40-47) are applied last and so win.
void LoadCurrentAtt(const AxisAttList& att, AxisSettings& settings);

// The line an equation file holds for an entry: text unchanged, numbers
// with a blank before non-negative values and one blank after.
std::string AxisAttText(const AxisAttValue& value);

}  // namespace curvella
