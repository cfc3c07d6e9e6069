#include "app/render_png.h"

#include <libdeflate.h>
#include <zlib.h>

#include <QBuffer>
#include <QtEndian>
#include <new>

#include "app/palette_turning.h"

namespace curvella {

namespace {

// Rows [first, end) turned with a palette of their own; a full palette
// stops the turn at row stoppedRow, pixel stoppedAt.
struct TurnedBand {
  TurnedBand(int firstRow, int endRow) : first(firstRow), end(endRow) {}
  int first;
  int end;
  int stoppedRow = -1;
  int stoppedAt = 0;
  PaletteRun run;
};

// In the picture's own memory: no new memory is touched.
void TurnBand(uchar* bits, qsizetype stride, int width, TurnedBand& band) {
  for (int y = band.first; y < band.end; ++y) {
    uchar* row = bits + y * stride;
    const int turned = TurnRow(reinterpret_cast<const QRgb*>(row), row, width, band.run);
    if (turned == width) continue;
    band.stoppedRow = y;
    band.stoppedAt = turned;
    return;
  }
}

void RestoreBand(uchar* bits, qsizetype stride, int width, const TurnedBand& band) {
  const int last = band.stoppedRow >= 0 ? band.stoppedRow : band.end - 1;
  for (int y = last; y >= band.first; --y)
    RestoreRow(bits + y * stride, y == band.stoppedRow ? band.stoppedAt : width, band.run.palette.Colours());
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
    out.adler = libdeflate_adler32(libdeflate_adler32(static_cast<quint32>(out.adler), &noFilter, 1), row,
                                   static_cast<std::size_t>(width));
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

}  // namespace

std::optional<QByteArray> EncodePalettePng(const QImage& indexed) {
  const int width = indexed.width(), height = indexed.height();
  DeflatedBand upper, lower;
  OnBothHalves(height, [&](Half half, int first, int end) {
    const bool last = half == Half::Lower;
    DeflateBand(indexed, first, end, last, last ? lower : upper);
  });
  if (!upper.ok || !lower.ok) return std::nullopt;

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

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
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
  return png;
}

bool ToExactPalette(QImage& picture) {
  if (picture.format() != QImage::Format_RGB32) return false;
  const int width = picture.width(), height = picture.height();
  uchar* bits = picture.bits();
  const qsizetype stride = picture.bytesPerLine();
  TurnedBand upper(0, height / 2), lower(height / 2, height);
  OnBothHalves(height,
               [&](Half half, int, int) { TurnBand(bits, stride, width, half == Half::Upper ? upper : lower); });
  const std::optional<Renumbering> renumbering =
      upper.stoppedRow >= 0 || lower.stoppedRow >= 0 ? std::nullopt : JoinPalettes(upper.run.palette, lower.run.palette);
  if (!renumbering) {
    // Too many colours: the picture is put back as it was.
    RestoreBand(bits, stride, width, upper);
    RestoreBand(bits, stride, width, lower);
    return false;
  }
  if (!renumbering->Same()) renumbering->Apply(bits + lower.first * stride, stride, width, lower.end - lower.first);
  auto* owner = new QImage(std::move(picture));
  QImage indexed(owner->bits(), width, height, stride, QImage::Format_Indexed8,
                 [](void* image) { delete static_cast<QImage*>(image); }, owner);
  indexed.setColorTable(upper.run.palette.Colours());
  indexed.setDotsPerMeterX(owner->dotsPerMeterX());
  indexed.setDotsPerMeterY(owner->dotsPerMeterY());
  picture = std::move(indexed);
  return true;
}

std::optional<QByteArray> EncodePng(QImage picture) {
  if (ToExactPalette(picture)) return EncodePalettePng(picture);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // Light compression: pictures are mostly flat colour, and time matters more.
  if (!picture.save(&buffer, "PNG", 80)) return std::nullopt;
  return buffer.data();
}

}  // namespace curvella
