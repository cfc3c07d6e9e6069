/*
 * Packs red, green and blue into one number and unpacks them, with red in the lowest byte.
 */
#pragma once
#include <cstdint>

namespace curvella {

// 0x00BBGGRR, as stored in files and settings.
using Colour = std::uint32_t;

constexpr Colour MakeColour(int r, int g, int b) {
  // Masking keeps a channel out of its neighbour: 256 becomes 0.
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace curvella
