#include "app/render_png.h"

#include <QBuffer>
#include <array>
#include <cstring>

namespace curvella {

namespace {

constexpr QRgb Opaque = 0xFF000000u;

// Colour to palette entry, by open addressing in twice the slots of the
// most colours a palette holds.
class PaletteIndex {
 public:
  PaletteIndex() { entryAt_.fill(-1); }

  // The colour's entry, added when new; -1 when the palette is full.
  int EntryOf(QRgb colour) {
    unsigned slot = (colour * 2654435761u) >> 23;
    while (entryAt_[slot] >= 0 && colourAt_[slot] != colour) slot = (slot + 1) % Slots;
    if (entryAt_[slot] < 0) {
      if (colours_.size() == 256) return -1;
      colourAt_[slot] = colour;
      entryAt_[slot] = static_cast<int>(colours_.size());
      colours_.append(colour);
    }
    return entryAt_[slot];
  }

  const QList<QRgb>& Colours() const { return colours_; }

 private:
  static constexpr unsigned Slots = 512;
  std::array<QRgb, Slots> colourAt_{};
  std::array<int, Slots> entryAt_;
  QList<QRgb> colours_;
};

// True when the next eight pixels all have this colour (alpha aside).
inline bool RunOfEight(const QRgb* in, QRgb colour) {
  QRgb differ = 0;
  for (int i = 0; i < 8; ++i) differ |= in[i] ^ colour;
  return (differ & ~Opaque) == 0;
}

// Runs of one colour are most of a picture: they are skipped eight pixels
// at a time, and only a change of colour looks the palette up.
template <typename Entry>
bool ForEachRun(const QRgb* in, int width, QRgb& previous, int& previousEntry, PaletteIndex& palette, Entry put) {
  int x = 0;
  while (x < width) {
    if (previousEntry >= 0 && x + 8 <= width && RunOfEight(in + x, previous)) {
      put(x, 8, previousEntry);
      x += 8;
      continue;
    }
    const QRgb colour = in[x] | Opaque;
    if (colour != previous || previousEntry < 0) {
      previousEntry = palette.EntryOf(colour);
      if (previousEntry < 0) return false;
      previous = colour;
    }
    put(x, 1, previousEntry);
    ++x;
  }
  return true;
}

}  // namespace

bool ToExactPalette(QImage& picture) {
  if (picture.format() != QImage::Format_RGB32) return false;
  const int width = picture.width(), height = picture.height();
  PaletteIndex palette;
  QRgb previous = 0;
  int previousEntry = -1;
  // A first pass only reads, so that a picture of too many colours is left
  // as it was.
  const auto skip = [](int, int, int) {};
  for (int y = 0; y < height; ++y)
    if (!ForEachRun(reinterpret_cast<const QRgb*>(picture.constScanLine(y)), width, previous, previousEntry, palette,
                    skip))
      return false;
  // Each row's entries are written over the start of its own pixels: an
  // entry's byte never lies beyond the pixel it comes from, so no pixel is
  // overwritten before it is read, and no new memory is touched.
  auto* owner = new QImage(std::move(picture));
  uchar* bits = owner->bits();
  const qsizetype stride = owner->bytesPerLine();
  for (int y = 0; y < height; ++y) {
    uchar* row = bits + y * stride;
    ForEachRun(reinterpret_cast<const QRgb*>(row), width, previous, previousEntry, palette,
               [row](int x, int count, int entry) { std::memset(row + x, entry, count); });
  }
  QImage indexed(bits, width, height, stride, QImage::Format_Indexed8,
                 [](void* image) { delete static_cast<QImage*>(image); }, owner);
  indexed.setColorTable(palette.Colours());
  indexed.setDotsPerMeterX(owner->dotsPerMeterX());
  indexed.setDotsPerMeterY(owner->dotsPerMeterY());
  picture = std::move(indexed);
  return true;
}

std::optional<QByteArray> EncodePng(QImage picture) {
  ToExactPalette(picture);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // Light compression: pictures are mostly flat colour, and time matters more.
  if (!picture.save(&buffer, "PNG", 80)) return std::nullopt;
  return buffer.data();
}

}  // namespace curvella
