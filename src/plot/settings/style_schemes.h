#pragma once
// The working copy of a drawing style that the driver and panel edit, and
// the names of the colour schemes and draw modes. Each box keeps its own
// 2D and 3D style in the equation table.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "base/colour.h"
#include "base/draw_att.h"
#include "language/eq_slot.h"

namespace curvella {

// The order of the colour scheme combo boxes; ColorMode is position + 1.
inline constexpr std::array<std::string_view, 8> ColorSchemeNames{
    "Solid", "Custom", "Black-Green", "Black-Red", "Black-Blue", "Red-Green", "Blue-Red", "Yellow-Blue"};

// Draw mode lists: the panel's names and the Draw Setup dialog's names.
inline constexpr std::array<std::string_view, 4> DrawModePanelNames{"Points", "Lines", "Polygons", "Poly+Line"};
inline constexpr std::array<std::string_view, 4> DrawModeSetupNames{"Points", "Lines", "Polygons", "Polygon + Lines"};

// Gives every box its start-up styles (see ResetBoxStyles).
void ResetDrawAtt(EquationTable& table);

struct DrawAttTables {
  DrawAtt CurrentDrawAtt{};
};

// The fixed pair of a named gradient; nothing for "Solid" and "Custom"
// (and for names that are not schemes), whose colours the user chooses.
std::optional<std::pair<Colour, Colour>> SetGradientColors(std::string_view schemeName);

}  // namespace curvella
