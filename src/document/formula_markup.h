#pragma once
// The text forms of a formula box. Characters are in the code page of the
// core (p for pi, 0xD6 for the root sign); raised characters are powers.
#include <optional>
#include <string>
#include <vector>

#include "language/eq_slot.h"

namespace curvella {

struct FormulaChar {
  char ch = 0;
  bool raised = false;
  bool operator==(const FormulaChar&) const = default;
};

struct FormulaTexts {
  std::string compile;  // raised runs as ^( ... )
  std::string markup;   // raised runs as ^ ... |
};

FormulaTexts CollectFormulaTexts(const std::vector<FormulaChar>& box);

// The characters of an equation line: ^ starts a raised run, | ends it, a ^
// inside a raised run is an ordinary raised character.
std::vector<FormulaChar> ParseEquationMarkup(const std::string& markup);

struct TableBox {
  std::string name;
  std::vector<TablePoint> points;
};

// #name:highest index{(x,y)(x,y)...}
std::string TableMarkup(const std::string& name, const std::vector<TablePoint>& points);

inline bool IsTableMarkup(const std::string& line) { return !line.empty() && line[0] == '#'; }

// Reads a table line (starting with #); empty when its size or a coordinate
// is not a number or a point lies beyond the declared size.
std::optional<TableBox> ParseTableMarkup(const std::string& line);

}  // namespace curvella
