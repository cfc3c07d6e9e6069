/*
 * Deflates rows of palette entries into raw pieces and frames two of them as one PNG, or hands a
 * picture to Qt's writer. A piece takes its rows through Add and must be finished before its
 * bytes, checksum and length go into PalettePng. Pieces share no state, so different threads can
 * fill them. A failure sticks in its piece until Finish reports it.
 */
#include "picture/render_png.h"

#include <zlib.h>

#include <QBuffer>
#include <QtEndian>
#include <new>

namespace curvella {

// A failed allocation leaves ok_ false, so later steps skip deflating and Finish returns false.
// The stream holds raw pointers into both buffers, so neither may be resized before Finish. For
// 1,000,000 input bytes the output gets 1,315,536.
PalettePiece::PalettePiece(qsizetype bytes, bool last) : last_(last) {
  isal_deflate_init(&stream_);
  stream_.level = 1;
  stream_.gzip_flag = IGZIP_DEFLATE;
  try {
    levelMemory_.resize(ISAL_DEF_LVL1_DEFAULT);
    // Room for the input stored as it is, and more than any coding adds.
    bytes_.resize(bytes + bytes / 4 + 65536);
  } catch (const std::bad_alloc&) {
    return;
  }
  stream_.level_buf = levelMemory_.data();
  stream_.level_buf_size = static_cast<uint32_t>(levelMemory_.size());
  stream_.next_out = reinterpret_cast<uint8_t*>(bytes_.data());
  stream_.avail_out = static_cast<uint32_t>(bytes_.size());
  ok_ = true;
}

// A full output buffer counts as failure, since more output may be pending.
bool PalettePiece::Deflate() {
  ok_ = ok_ && isal_deflate(&stream_) == COMP_OK && stream_.avail_in == 0 && stream_.avail_out > 0;
  return ok_;
}

void PalettePiece::Add(const uchar* rows, qsizetype bytes) {
  sum_ = isal_adler32(sum_, rows, static_cast<uint64_t>(bytes));
  length_ += static_cast<quint64>(bytes);
  stream_.next_in = const_cast<uint8_t*>(rows);
  stream_.avail_in = static_cast<uint32_t>(bytes);
  Deflate();
}

bool PalettePiece::Finish() {
  // A piece that is not the last ends on a byte boundary, so the next joins.
  if (last_)
    stream_.end_of_stream = 1;
  else
    stream_.flush = SYNC_FLUSH;
  if (!Deflate()) return false;
  // Taking all the input does not prove that the ending was written; the stream's state does.
  const bool done = stream_.internal_state.state == (last_ ? ZSTATE_END : ZSTATE_NEW_HDR);
  bytes_.resize(static_cast<qsizetype>(stream_.total_out));
  return ok_ = done;
}

namespace {

void AppendBigEndian(QByteArray& bytes, quint32 value) {
  const quint32 big = qToBigEndian(value);
  bytes.append(reinterpret_cast<const char*>(&big), 4);
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data) {
  AppendBigEndian(png, static_cast<quint32>(data.size()));
  // An offset, since append may move the data. The checksum covers type and data but not the
  // length: 17 bytes for the 13 of IHDR.
  const qsizetype at = png.size();
  png.append(type, 4).append(data);
  AppendBigEndian(png,
                  static_cast<quint32>(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(png.constData() + at),
                                             static_cast<uInt>(data.size() + 4))));
}

}  // namespace

QByteArray PalettePng(QSize size, const std::vector<QRgb>& colours, QSize dotsPerMeter, const PalettePiece& upper,
                      const PalettePiece& lower) {
  QByteArray header;
  AppendBigEndian(header, static_cast<quint32>(size.width()));
  AppendBigEndian(header, static_cast<quint32>(size.height()));
  // The explicit length keeps the zero bytes.
  header.append("\x08\x03\x00\x00\x00", 5);  // 8-bit entries of a palette, no interlace
  QByteArray palette;
  for (const QRgb colour : colours)
    palette.append(static_cast<char>(qRed(colour)))
        .append(static_cast<char>(qGreen(colour)))
        .append(static_cast<char>(qBlue(colour)));
  QByteArray image("\x78\x01", 2);  // zlib header: deflate, 32 KB window, fastest level
  image.append(upper.Bytes()).append(lower.Bytes());
  // Joins the halves' checksums without rereading their rows, for which it needs the lower half's
  // length before deflating.
  AppendBigEndian(
      image, static_cast<quint32>(adler32_combine(upper.Sum(), lower.Sum(), static_cast<z_off_t>(lower.Length()))));

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "PLTE", palette);
  if (dotsPerMeter.width() > 0 && dotsPerMeter.height() > 0) {
    QByteArray resolution;
    AppendBigEndian(resolution, static_cast<quint32>(dotsPerMeter.width()));
    AppendBigEndian(resolution, static_cast<quint32>(dotsPerMeter.height()));
    resolution.append('\x01');  // dots per metre
    AppendChunk(png, "pHYs", resolution);
  }
  AppendChunk(png, "IDAT", image);
  AppendChunk(png, "IEND", {});
  return png;
}

std::optional<QByteArray> EncodePng(const QImage& picture) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // Light compression: pictures are mostly flat colour, and time matters more.
  if (!picture.save(&buffer, "PNG", 80)) return std::nullopt;
  return buffer.data();
}

}  // namespace curvella
