#pragma once
// The equation table: one slot per formula box, with the side arrays and
// list counters that travel with it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "language/compiled_equation.h"
#include "language/token_code.h"

namespace curvella {

inline constexpr int FormulaBoxCount = 20;
// The formula boxes and one empty slot past them, which the pre-pass scan
// reads.
inline constexpr int SlotCount = FormulaBoxCount + 2;
inline constexpr int MaxTokens = 2000;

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
};

struct EquationTable {
  EquationTable();

  std::vector<EqSlot> EqSlots;
  std::array<std::string, SlotCount> SourceText;
  std::array<std::string, SlotCount> StoredLine;
  std::array<std::string, SlotCount> LoadLine;
  std::array<bool, SlotCount> Selected{};

  std::int16_t CurrentEq = 0;
  std::int16_t EqCount = 1;
  std::int16_t NextFreeEq = 1;
  int LastScanned = 0;
};

// Lowest ticked slot up to LastScanned, tables included; -1 when none.
int FirstSelectedEq(const EquationTable& table);

}  // namespace curvella
