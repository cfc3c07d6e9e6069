#include "app/render_png.h"

#include <png.h>
#include <zlib.h>

#include <QBuffer>
#include <array>
#include <csetjmp>
#include <cstring>
#include <new>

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

// Writes each pixel's palette entry over the start of the row, runs of one
// colour (most of a picture) eight pixels at a time; only a change of colour
// looks the palette up. An entry's byte never lies beyond the pixel it comes
// from, so no pixel is overwritten before it is read. Returns how many
// pixels were turned: fewer than the width when the palette is full.
int TurnRow(uchar* row, int width, QRgb& previous, int& previousEntry, PaletteIndex& palette) {
  const auto* in = reinterpret_cast<const QRgb*>(row);
  int x = 0;
  while (x < width) {
    if (previousEntry >= 0 && x + 8 <= width && RunOfEight(in + x, previous)) {
      std::memset(row + x, previousEntry, 8);
      x += 8;
      continue;
    }
    const QRgb colour = in[x] | Opaque;
    if (colour != previous || previousEntry < 0) {
      const int entry = palette.EntryOf(colour);
      if (entry < 0) return x;
      previous = colour;
      previousEntry = entry;
    }
    row[x] = static_cast<uchar>(previousEntry);
    ++x;
  }
  return width;
}

// Gives the first count pixels of a turned row their colours back; from the
// end, since pixel i lands on bytes from 4i on, past every entry not yet read.
void RestoreRow(uchar* row, int count, const QList<QRgb>& colours) {
  auto* pixels = reinterpret_cast<QRgb*>(row);
  for (int i = count - 1; i >= 0; --i) pixels[i] = colours[row[i]];
}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  try {
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data),
                                                           static_cast<qsizetype>(length));
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

void FlushNothing(png_structp) {}

// libpng reports faults by a jump out of this function: nothing here may
// need destroying.
bool WriteIndexedRows(const QImage& indexed, const png_color* palette, int colours, QByteArray& bytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(indexed.width()), static_cast<png_uint_32>(indexed.height()), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, colours);
  if (indexed.dotsPerMeterX() > 0 && indexed.dotsPerMeterY() > 0)
    png_set_pHYs(png, info, static_cast<png_uint_32>(indexed.dotsPerMeterX()),
                 static_cast<png_uint_32>(indexed.dotsPerMeterY()), PNG_RESOLUTION_METER);
  // Run-length deflate on unfiltered rows finds the flat colour of a graph
  // several times faster than the general levels Qt's writer offers.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_strategy(png, Z_RLE);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  for (int y = 0; y < indexed.height(); ++y) png_write_row(png, indexed.constScanLine(y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool WritePalettePng(const QImage& indexed, QByteArray& bytes) {
  std::array<png_color, 256> palette{};
  const QList<QRgb> colours = indexed.colorTable();
  for (qsizetype i = 0; i < colours.size(); ++i)
    palette[i] = {static_cast<png_byte>(qRed(colours[i])), static_cast<png_byte>(qGreen(colours[i])),
                  static_cast<png_byte>(qBlue(colours[i]))};
  return WriteIndexedRows(indexed, palette.data(), static_cast<int>(colours.size()), bytes);
}

}  // namespace

bool ToExactPalette(QImage& picture) {
  if (picture.format() != QImage::Format_RGB32) return false;
  const int width = picture.width(), height = picture.height();
  // The picture's own memory takes the entries: no new memory is touched.
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  PaletteIndex palette;
  QRgb previous = 0;
  int previousEntry = -1;
  for (int y = 0; y < height; ++y) {
    const int turned = TurnRow(bits + y * stride, width, previous, previousEntry, palette);
    if (turned == width) continue;
    // Too many colours: the picture is put back as it was.
    for (int back = y; back >= 0; --back) RestoreRow(bits + back * stride, back == y ? turned : width, palette.Colours());
    return false;
  }
  auto* owner = new QImage(std::move(picture));
  QImage indexed(owner->bits(), width, height, stride, QImage::Format_Indexed8,
                 [](void* image) { delete static_cast<QImage*>(image); }, owner);
  indexed.setColorTable(palette.Colours());
  indexed.setDotsPerMeterX(owner->dotsPerMeterX());
  indexed.setDotsPerMeterY(owner->dotsPerMeterY());
  picture = std::move(indexed);
  return true;
}

std::optional<QByteArray> EncodePng(QImage picture) {
  if (ToExactPalette(picture)) {
    QByteArray bytes;
    if (!WritePalettePng(picture, bytes)) return std::nullopt;
    return bytes;
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // Light compression: pictures are mostly flat colour, and time matters more.
  if (!picture.save(&buffer, "PNG", 80)) return std::nullopt;
  return buffer.data();
}

}  // namespace curvella
