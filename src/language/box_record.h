#pragma once
// Everything one formula box holds, as one value: its equation and texts,
// its tick, its 2D and 3D drawing styles and how the list shows it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/colour.h"
#include "base/draw_att.h"
#include "language/compiled_equation.h"
#include "language/token_code.h"

namespace curvella {

inline constexpr int FormulaBoxCount = 20;
inline constexpr int MaxTokens = 2000;
inline constexpr Colour UnmarkedBoxColour = MakeColour(255, 255, 255);

enum EqTypeCode : std::int32_t {
  EqUnclassified = 0,
  EqExplicit2D = 1,
  EqImplicit2D = 2,
  EqExplicit3D = 3,
  EqImplicit3D = 4,
  EqTable = 5,
};

struct TablePoint {
  double x = 0;
  double y = 0;
  bool operator==(const TablePoint&) const = default;
};

struct EqSlot {
  std::string Text;
  std::array<float, MaxTokens + 1> Num{};
  std::array<TokenCode, MaxTokens + 1> Tok{};
  std::int32_t EqType = EqUnclassified;
  std::int16_t TokCount = 1;
  std::vector<TablePoint> Points;
  // Built with the tokens; evaluates exactly as the token walker does.
  CompiledEquation Compiled;
  bool operator==(const EqSlot&) const = default;
};

struct BoxRecord {
  EqSlot equation;
  // The box's texts; the formula panel stores them on every change of the
  // box, and a table's line on every change of its points.
  std::string sourceText;  // compile form
  std::string storedLine;  // file form
  std::string loadLine;    // as read from a file, before the box shows it
  bool ticked = false;
  DrawAtt style2D{};
  DrawAtt style3D{};
  // A row is in use exactly when it is shown.
  bool shown = false;
  bool marked = false;
  Colour background = UnmarkedBoxColour;
  bool operator==(const BoxRecord&) const = default;
};

// Box index as the program starts: its start-up styles, and only box 0
// shown and ticked.
BoxRecord FreshBox(int index);

}  // namespace curvella
