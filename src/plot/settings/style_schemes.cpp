/*
 * Supplies the boxes' start-up styles and the fixed colour pairs of the named gradients.
 */
#include "plot/settings/style_schemes.h"

namespace curvella {

namespace {

struct NamedGradient {
  std::string_view name;
  Colour first, second;
};

// Red sits in the lowest byte: 0x0000FF is red and 0xFF0000 blue. Names must match
// ColorSchemeNames exactly, or the scheme is treated like Custom, without fixed colours.
constexpr std::array<NamedGradient, 6> NamedGradients{{
    {"Black-Green", 0x000000, 0x00FF00},
    {"Black-Red", 0x000000, 0x0000FF},
    {"Black-Blue", 0x000000, 0xFF0000},
    {"Red-Green", 0x0000FF, 0x00FF00},
    {"Blue-Red", 0xFF0000, 0x0000FF},
    {"Yellow-Blue", 0x00FFFF, 0xFF0080},
}};

}  // namespace

void ResetDrawAtt(EquationTable& table) {
  for (int i = 0; i < FormulaBoxCount; ++i) ResetBoxStyles(table.boxes[i].style2D, table.boxes[i].style3D, i);
}

std::optional<std::pair<Colour, Colour>> SetGradientColors(std::string_view schemeName) {
  for (const NamedGradient& g : NamedGradients)
    if (g.name == schemeName) return std::pair{g.first, g.second};
  return std::nullopt;
}

}  // namespace curvella
