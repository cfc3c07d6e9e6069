#pragma once
// Opaque pixels indexed: each becomes the entry of a palette of at most 256
// colours, listed as they first appear.
#include <QImage>
#include <array>
#include <optional>
#include <vector>

namespace curvella {

// Colour to palette entry, by open addressing in twice the slots of the
// most colours a palette holds. Its colours are never shared between
// copies, as a copy-on-write list would be: the two halves of a picture
// take copies of one palette on to their own threads.
class PaletteIndex {
 public:
  PaletteIndex() { entryAt_.fill(-1); }

  // The colour's entry, added when new; -1 when the palette is full.
  int EntryOf(QRgb colour);
  const std::vector<QRgb>& Colours() const { return colours_; }

 private:
  static constexpr unsigned Slots = 512;
  std::array<QRgb, Slots> colourAt_{};
  std::array<int, Slots> entryAt_;
  std::vector<QRgb> colours_;
};

// Rows indexed one after another with one palette.
struct PaletteRun {
  PaletteIndex palette;
  QRgb previous = 0;
  int previousEntry = -1;  // of previous; -1 before the first pixel
};

// Writes each pixel's palette entry to out. Returns how many pixels were
// indexed: fewer than the width when the palette is full.
int IndexRow(const QRgb* in, uchar* out, int width, PaletteRun& run);

// Entries of one palette to those of another.
class Renumbering {
 public:
  explicit Renumbering(const std::array<uchar, 256>& entries) : entries_(entries) {}
  // True when every entry keeps its number.
  bool Same() const;
  int Of(int entry) const { return entries_[static_cast<std::size_t>(entry)]; }
  void Apply(uchar* bits, qsizetype stride, int width, int rows) const;

 private:
  std::array<uchar, 256> entries_;
};

// The upper palette takes the lower one's new colours after its own, so
// that the picture's palette lists colours as they first appear; returns
// how the lower one's entries are numbered in it. Empty when the two
// together have more than 256 colours.
std::optional<Renumbering> JoinPalettes(PaletteIndex& upper, const PaletteIndex& lower);

}  // namespace curvella
