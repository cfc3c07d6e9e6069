#pragma once
// One drawing style: how a box's graph or surface is drawn.
#include <array>
#include <cstdint>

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

// Solid colours of new 2D records; box i takes entry i mod 11.
inline constexpr std::array<Colour, 11> DefaultColors{0xFF0000, 0x0000FF, 0x01CE00, 0x80FF00, 0xA60000, 0x63C600,
                                                      0xAAAA00, 0x01C0D0, 0x01A600, 0xC08080, 0x01B797};

// Gives box index its start-up 2D and 3D styles. The colours of the 3D
// style, the gradient end of the 2D one and Reserved stay as they are: the
// named scheme supplies the colours when shown.
void ResetBoxStyles(DrawAtt& flat, DrawAtt& surface, int index);

}  // namespace curvella
