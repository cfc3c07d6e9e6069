/*
 * Fills the style records of the formula boxes with defaults and looks up the colour pairs of
 * named gradients.
 */
#include "plot/draw_att.h"

#include "language/eq_slot.h"

namespace curvella {

namespace {

struct NamedGradient {
  std::string_view name;
  Colour first, second;
};

// Red is in the low byte and blue in the high one: "Black-Red" ends in 0x0000FF, "Black-Blue" in
// 0xFF0000.
constexpr std::array<NamedGradient, 6> NamedGradients{{
    {"Black-Green", 0x000000, 0x00FF00},
    {"Black-Red", 0x000000, 0x0000FF},
    {"Black-Blue", 0x000000, 0xFF0000},
    {"Red-Green", 0x0000FF, 0x00FF00},
    {"Blue-Red", 0xFF0000, 0x0000FF},
    {"Yellow-Blue", 0x00FFFF, 0xFF0080},
}};

}  // namespace

void ResetDrawAtt(DrawAttTables& tables) {
  for (int i = 0; i < FormulaBoxCount; ++i) {
    DrawAtt& flat = tables.DrawAtt2D[i];
    flat.Quality = 100;
    flat.ColorMode = ColorModeSolid;
    flat.Color1 = DefaultColors[i % DefaultColors.size()];
    flat.DrawWidth = 1;
    flat.DrawMode = DrawLines;
    flat.GradAxis = 1;

    // Colours stay as they are: the named scheme supplies them when shown.
    DrawAtt& surface = tables.DrawAtt3D[i];
    surface.Quality = 10;
    // Cycles through modes 3 to 7: slot 0 gets 3 (Black-Green), slot 4 gets 7 (Blue-Red) and slot
    // 5 starts again at 3.
    surface.ColorMode = static_cast<std::uint8_t>(i % 5 + 3);
    surface.DrawWidth = 1;
    surface.DrawMode = DrawPolyLine;
    surface.GradAxis = 2;
  }
}

std::optional<std::pair<Colour, Colour>> SetGradientColors(std::string_view schemeName) {
  // The match is exact, including upper and lower case.
  for (const NamedGradient& g : NamedGradients)
    if (g.name == schemeName) return std::pair{g.first, g.second};
  return std::nullopt;
}

}  // namespace curvella
