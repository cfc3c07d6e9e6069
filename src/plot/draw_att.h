#pragma once
// Per-slot drawing styles: one record for the 2D graph and one for the 3D
// surface of every slot, plus the working copy the driver and panel edit.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "base/colour.h"

namespace curvella {

struct DrawAtt {
  std::int16_t Quality = 0;    // sampling steps across the visible span
  std::uint8_t ColorMode = 0;  // 1-based position in ColorSchemeNames; 1 = solid
  Colour Color1 = 0;           // solid colour, gradient start
  Colour Color2 = 0;           // gradient end
  std::uint8_t DrawWidth = 0;  // pen width in pixels, 1..9
  std::uint8_t DrawMode = 0;   // DrawModeCode
  std::uint8_t Reserved = 0;   // kept in files, never drawn
  std::uint8_t GradAxis = 0;   // 0 x, 1 y, 2 z
  bool operator==(const DrawAtt&) const = default;
};

enum DrawModeCode : std::uint8_t {
  DrawPoints = 0,
  DrawLines = 1,
  DrawPolygons = 2,
  DrawPolyLine = 3,  // filled, outlined in black
};

inline constexpr int ColorModeSolid = 1;
inline constexpr int DrawAttCount = 31;

// The order of the colour scheme combo boxes; ColorMode is position + 1.
inline constexpr std::array<std::string_view, 8> ColorSchemeNames{
    "Solid", "Custom", "Black-Green", "Black-Red", "Black-Blue", "Red-Green", "Blue-Red", "Yellow-Blue"};

// Draw mode lists: the panel's names and the Draw Setup dialog's names.
inline constexpr std::array<std::string_view, 4> DrawModePanelNames{"Points", "Lines", "Polygons", "Poly+Line"};
inline constexpr std::array<std::string_view, 4> DrawModeSetupNames{"Points", "Lines", "Polygons",
                                                                    "Polygon + Lines"};

// Solid colours of new 2D records; slot i takes entry i mod 11.
inline constexpr std::array<Colour, 11> DefaultColors{0xFF0000, 0x0000FF, 0x01CE00, 0x80FF00, 0xA60000, 0x63C600,
                                                      0xAAAA00, 0x01C0D0, 0x01A600, 0xC08080, 0x01B797};

struct DrawAttTables;
void ResetDrawAtt(DrawAttTables& tables);

struct DrawAttTables {
  // Starts as after the start-up reset; entries past the formula boxes stay zero.
  DrawAttTables() { ResetDrawAtt(*this); }

  std::array<DrawAtt, DrawAttCount> DrawAtt2D{};
  std::array<DrawAtt, DrawAttCount> DrawAtt3D{};
  DrawAtt CurrentDrawAtt{};
};

// The fixed pair of a named gradient; nothing for "Solid" and "Custom"
// (and for names that are not schemes), whose colours the user chooses.
std::optional<std::pair<Colour, Colour>> SetGradientColors(std::string_view schemeName);

}  // namespace curvella
