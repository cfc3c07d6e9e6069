#pragma once
// One equation file's content, independent of the window and the workspace:
// the visible formula boxes in order, their stored drawing styles and the
// axis setup list. Opening fills one completely before anything is applied.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "document/slider_settings.h"
#include "language/eq_slot.h"
#include "view/axis_settings.h"

namespace curvella {

// One character of a formula box (Windows-1252) and whether it is raised.
struct BoxChar {
  char Char = 0;
  bool Raised = false;
  bool operator==(const BoxChar&) const = default;
};
using BoxText = std::vector<BoxChar>;

struct EquationBox {
  BoxText Chars;
  bool operator==(const EquationBox&) const = default;
};

struct TableBox {
  std::string Name;
  std::vector<TablePoint> Points;
  bool operator==(const TableBox&) const = default;
};

using BoxContent = std::variant<EquationBox, TableBox>;

// A drawing style as the file holds it: eight integers in file order.
enum DrawAttFileField : std::size_t {
  FileQuality,
  FileColorMode,
  FileColor1,
  FileColor2,
  FileGradAxis,
  FileDrawWidth,
  FileDrawMode,
  FileReserved,
  DrawAttFileFieldCount
};

struct DrawAttFieldRange {
  const char* Name;
  std::int64_t Min;
  std::int64_t Max;
};

// Width of each field, in file order; a value outside its range cannot be stored.
inline constexpr std::array<DrawAttFieldRange, DrawAttFileFieldCount> DrawAttFieldRanges = {{
    {"Quality", INT16_MIN, INT16_MAX},
    {"ColorMode", 0, UINT8_MAX},
    {"Color1", INT32_MIN, INT32_MAX},
    {"Color2", INT32_MIN, INT32_MAX},
    {"GradAxis", 0, UINT8_MAX},
    {"DrawWidth", 0, UINT8_MAX},
    {"DrawMode", 0, UINT8_MAX},
    {"Reserved", 0, UINT8_MAX},
}};

struct StoredDrawAtt {
  std::array<std::int32_t, DrawAttFileFieldCount> Values{};
  bool operator==(const StoredDrawAtt&) const = default;
};

// The two styles of a DRAW_ATT block.
struct DrawAttBlock {
  StoredDrawAtt DrawAtt2D;
  StoredDrawAtt DrawAtt3D;
  bool operator==(const DrawAttBlock&) const = default;
};

struct BoxEntry {
  BoxContent Content;
  // Empty when the file has no DRAW_ATT block for the box: keep the defaults.
  std::optional<DrawAttBlock> DrawAtt;
  bool operator==(const BoxEntry&) const = default;
};

struct EquationDocument {
  std::vector<BoxEntry> Boxes;
  // Axis setup values 0 … n-1 as text; fewer than AxisAttCount when the
  // block closed early. Empty when the file has no AXIS_SETUP block.
  std::optional<std::vector<std::string>> AxisSetup;
  // Sliders on numbers of the equation boxes, after the AXIS_SETUP block
  // where a reader that knows none stops.
  SliderEntries Sliders;
  bool operator==(const EquationDocument&) const = default;
};

// Limits that keep a hostile file from costing memory or time. A table line
// of MaxTablePoints points with the longest number texts stays well inside
// MaxLineLength, so every storable table reads back.
inline constexpr std::size_t MaxLineLength = std::size_t{1} << 20;
inline constexpr std::size_t MaxTablePoints = 10000;
inline constexpr std::size_t MaxFileSize = std::size_t{32} << 20;

}  // namespace curvella
