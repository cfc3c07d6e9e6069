#include "app/render_png.h"

#include <zlib.h>

#include <QBuffer>
#include <QtEndian>
#include <array>
#include <cstring>
#include <new>
#include <thread>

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

enum class Half { Upper, Lower };

// Runs work(half, first, end) on the upper and the lower half of the rows
// at once, the lower half on a second thread.
template <class Work>
void OnBothHalves(int rows, Work work) {
  std::jthread second([&] { work(Half::Lower, rows / 2, rows); });
  work(Half::Upper, 0, rows / 2);
}

// Rows [first, end) turned with a palette of their own; a full palette
// stops the turn at row stoppedRow, pixel stoppedAt.
struct TurnedBand {
  TurnedBand(int firstRow, int endRow) : first(firstRow), end(endRow) {}
  int first;
  int end;
  int stoppedRow = -1;
  int stoppedAt = 0;
  PaletteIndex palette;
};

void TurnBand(uchar* bits, qsizetype stride, int width, TurnedBand& band) {
  QRgb previous = 0;
  int previousEntry = -1;
  for (int y = band.first; y < band.end; ++y) {
    const int turned = TurnRow(bits + y * stride, width, previous, previousEntry, band.palette);
    if (turned == width) continue;
    band.stoppedRow = y;
    band.stoppedAt = turned;
    return;
  }
}

void RestoreBand(uchar* bits, qsizetype stride, int width, const TurnedBand& band) {
  const int last = band.stoppedRow >= 0 ? band.stoppedRow : band.end - 1;
  for (int y = last; y >= band.first; --y)
    RestoreRow(bits + y * stride, y == band.stoppedRow ? band.stoppedAt : width, band.palette.Colours());
}

// The picture's palette lists colours as they first appear, so the lower
// band's entries are numbered on from the upper band's. False when the two
// together have more than 256 colours.
bool JoinBands(uchar* bits, qsizetype stride, int width, TurnedBand& upper, const TurnedBand& lower) {
  std::array<uchar, 256> renumbered{};
  bool same = true;
  const QList<QRgb>& colours = lower.palette.Colours();
  for (qsizetype i = 0; i < colours.size(); ++i) {
    const int entry = upper.palette.EntryOf(colours[i]);
    if (entry < 0) return false;
    renumbered[i] = static_cast<uchar>(entry);
    same = same && entry == i;
  }
  if (same) return true;
  for (int y = lower.first; y < lower.end; ++y) {
    uchar* row = bits + y * stride;
    for (int x = 0; x < width; ++x) row[x] = renumbered[row[x]];
  }
  return true;
}

// Raw deflate of rows [first, end), each led by its filter byte (none), as
// one piece of the picture's zlib stream: the last piece ends the stream,
// the others end on a byte boundary so that the pieces join.
struct DeflatedBand {
  QByteArray bytes;
  uLong adler = adler32(0, nullptr, 0);
  uLong length = 0;
  bool ok = false;
};

void DeflateBand(const QImage& indexed, int first, int end, bool last, DeflatedBand& out) {
  z_stream z{};
  // Run-length matching finds the flat colour of a graph several times
  // faster than the general levels.
  if (deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_RLE) != Z_OK) return;
  const int width = indexed.width();
  out.length = static_cast<uLong>(end - first) * static_cast<uLong>(width + 1);
  try {
    // The bound is for one call; a flush adds a few bytes.
    out.bytes.resize(static_cast<qsizetype>(deflateBound(&z, out.length) + 64));
  } catch (const std::bad_alloc&) {
    deflateEnd(&z);
    return;
  }
  z.next_out = reinterpret_cast<Bytef*>(out.bytes.data());
  z.avail_out = static_cast<uInt>(out.bytes.size());
  const Bytef noFilter = 0;
  bool ok = true;
  for (int y = first; y < end && ok; ++y) {
    const Bytef* row = indexed.constScanLine(y);
    out.adler = adler32(adler32(out.adler, &noFilter, 1), row, static_cast<uInt>(width));
    z.next_in = const_cast<Bytef*>(&noFilter);
    z.avail_in = 1;
    ok = deflate(&z, Z_NO_FLUSH) == Z_OK;
    z.next_in = const_cast<Bytef*>(row);
    z.avail_in = static_cast<uInt>(width);
    ok = ok && deflate(&z, Z_NO_FLUSH) == Z_OK && z.avail_out > 0;
  }
  const int done = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  out.ok = ok && done == (last ? Z_STREAM_END : Z_OK) && z.avail_out > 0;
  out.bytes.resize(static_cast<qsizetype>(z.total_out));
  deflateEnd(&z);
}

void AppendBigEndian(QByteArray& bytes, quint32 value) {
  const quint32 big = qToBigEndian(value);
  bytes.append(reinterpret_cast<const char*>(&big), 4);
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data) {
  AppendBigEndian(png, static_cast<quint32>(data.size()));
  const qsizetype at = png.size();
  png.append(type, 4).append(data);
  AppendBigEndian(png, static_cast<quint32>(crc32(crc32(0, nullptr, 0),
                                                  reinterpret_cast<const Bytef*>(png.constData() + at),
                                                  static_cast<uInt>(data.size() + 4))));
}

bool WritePalettePng(const QImage& indexed, QByteArray& png) {
  const int width = indexed.width(), height = indexed.height();
  DeflatedBand upper, lower;
  OnBothHalves(height, [&](Half half, int first, int end) {
    const bool last = half == Half::Lower;
    DeflateBand(indexed, first, end, last, last ? lower : upper);
  });
  if (!upper.ok || !lower.ok) return false;

  QByteArray header;
  AppendBigEndian(header, static_cast<quint32>(width));
  AppendBigEndian(header, static_cast<quint32>(height));
  header.append("\x08\x03\x00\x00\x00", 5);  // 8-bit entries of a palette, no interlace
  QByteArray palette;
  for (const QRgb colour : indexed.colorTable())
    palette.append(static_cast<char>(qRed(colour))).append(static_cast<char>(qGreen(colour))).append(
        static_cast<char>(qBlue(colour)));
  QByteArray image("\x78\x01", 2);  // zlib header: deflate, 32 KB window, fastest level
  image.append(upper.bytes).append(lower.bytes);
  const uLong adler = adler32_combine(upper.adler, lower.adler, static_cast<z_off_t>(lower.length));
  AppendBigEndian(image, static_cast<quint32>(adler));

  png.append("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "PLTE", palette);
  if (indexed.dotsPerMeterX() > 0 && indexed.dotsPerMeterY() > 0) {
    QByteArray resolution;
    AppendBigEndian(resolution, static_cast<quint32>(indexed.dotsPerMeterX()));
    AppendBigEndian(resolution, static_cast<quint32>(indexed.dotsPerMeterY()));
    resolution.append('\x01');  // dots per metre
    AppendChunk(png, "pHYs", resolution);
  }
  AppendChunk(png, "IDAT", image);
  AppendChunk(png, "IEND", {});
  return true;
}

}  // namespace

bool ToExactPalette(QImage& picture) {
  if (picture.format() != QImage::Format_RGB32) return false;
  const int width = picture.width(), height = picture.height();
  // The picture's own memory takes the entries: no new memory is touched.
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  TurnedBand upper(0, height / 2), lower(height / 2, height);
  OnBothHalves(height,
               [&](Half half, int, int) { TurnBand(bits, stride, width, half == Half::Upper ? upper : lower); });
  if (upper.stoppedRow >= 0 || lower.stoppedRow >= 0 || !JoinBands(bits, stride, width, upper, lower)) {
    // Too many colours: the picture is put back as it was.
    RestoreBand(bits, stride, width, upper);
    RestoreBand(bits, stride, width, lower);
    return false;
  }
  auto* owner = new QImage(std::move(picture));
  QImage indexed(owner->bits(), width, height, stride, QImage::Format_Indexed8,
                 [](void* image) { delete static_cast<QImage*>(image); }, owner);
  indexed.setColorTable(upper.palette.Colours());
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
