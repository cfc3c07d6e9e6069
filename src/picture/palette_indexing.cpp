#include "picture/palette_indexing.h"

#include <cstdint>
#include <cstring>

namespace curvella {

namespace {

constexpr QRgb Opaque = 0xFF000000u;

// True when the next sixteen pixels all have this colour.
inline bool RunOfSixteen(const QRgb* in, QRgb colour) {
  QRgb differ = 0;
  for (int i = 0; i < 16; ++i) differ |= in[i] ^ colour;
  return differ == 0;
}

}  // namespace

int PaletteIndex::EntryOf(QRgb colour) {
  unsigned slot = (colour * 2654435761u) >> 23;
  while (entryAt_[slot] >= 0 && colourAt_[slot] != colour) slot = (slot + 1) % Slots;
  if (entryAt_[slot] < 0) {
    if (colours_.size() == 256) return -1;
    colourAt_[slot] = colour;
    entryAt_[slot] = static_cast<int>(colours_.size());
    colours_.push_back(colour);
  }
  return entryAt_[slot];
}

// Runs of one colour (most of a picture) go sixteen pixels at a time; only
// a change of colour looks the palette up. The alpha byte of these pictures
// is 0xFF; a pixel with another one goes the pixel-by-pixel way, which
// ignores it.
int IndexRow(const QRgb* in, uchar* out, int width, PaletteRun& run) {
  QRgb previous = run.previous;
  int entry = run.previousEntry;
  int x = 0;
  while (x < width) {
    if (entry >= 0)
      for (; x + 16 <= width && RunOfSixteen(in + x, previous); x += 16) std::memset(out + x, entry, 16);
    if (x == width) break;
    const QRgb colour = in[x] | Opaque;
    if (colour != previous || entry < 0) {
      const int found = run.palette.EntryOf(colour);
      if (found < 0) break;
      previous = colour;
      entry = found;
    }
    out[x++] = static_cast<uchar>(entry);
  }
  run.previous = previous;
  run.previousEntry = entry;
  return x;
}

bool Renumbering::Same() const {
  for (int i = 0; i < 256; ++i)
    if (entries_[i] != i) return false;
  return true;
}

// Runs of one entry, most of a picture, go eight at a time.
void Renumbering::Apply(uchar* bits, qsizetype stride, int width, int rows) const {
  constexpr std::uint64_t EveryByte = 0x0101010101010101u;
  for (int y = 0; y < rows; ++y) {
    uchar* row = bits + y * stride;
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, row + x, 8);
      if (eight == (eight & 0xFF) * EveryByte) {
        std::memset(row + x, entries_[eight & 0xFF], 8);
        continue;
      }
      for (int i = x; i < x + 8; ++i) row[i] = entries_[row[i]];
    }
    for (; x < width; ++x) row[x] = entries_[row[x]];
  }
}

std::optional<Renumbering> JoinPalettes(PaletteIndex& upper, const PaletteIndex& lower) {
  std::array<uchar, 256> entries;
  for (int i = 0; i < 256; ++i) entries[i] = static_cast<uchar>(i);
  const std::vector<QRgb>& colours = lower.Colours();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const int entry = upper.EntryOf(colours[i]);
    if (entry < 0) return std::nullopt;
    entries[i] = static_cast<uchar>(entry);
  }
  return Renumbering(entries);
}

}  // namespace curvella
