/*
 * Turns a series of pictures into one animated PNG without compressing any of them twice. Add
 * encodes a frame as an ordinary PNG, and ReadChunks takes out its header and compressed data,
 * which stay in header_ and frames_. Finish wraps that data in the chunks of a single file and
 * changes no state, so frames may still be added after it.
 */
#include "picture/animated_png.h"

#include <zlib.h>

#include <QtEndian>

#include "picture/render_png.h"

namespace curvella {

namespace {

constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype SignatureLength = 8;

void AppendUint32(QByteArray& out, quint32 v) {
  char bytes[4];
  qToBigEndian(v, bytes);
  out.append(bytes, 4);
}

void AppendUint16(QByteArray& out, quint16 v) {
  char bytes[2];
  qToBigEndian(v, bytes);
  out.append(bytes, 2);
}

// The length counts the data alone, while the checksum covers type and data, so start is taken
// after the length is written.
void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
  AppendUint32(out, static_cast<quint32>(data.size()));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  const auto* summed = reinterpret_cast<const Bytef*>(out.constData() + start);
  AppendUint32(out, static_cast<quint32>(crc32(0, summed, static_cast<uInt>(out.size() - start))));
}

struct Chunks {
  QByteArray header;
  QByteArray data;
};

// IHDR and the joined IDAT data of a PNG file; empty when it is not one.
std::optional<Chunks> ReadChunks(const QByteArray& png) {
  if (!png.startsWith(QByteArray(Signature, SignatureLength))) return std::nullopt;
  Chunks chunks;
  // Each chunk has 12 bytes around its data: length, type and checksum. An IHDR with 13 bytes of
  // data moves at from 8 to 33.
  for (qsizetype at = SignatureLength; at + 12 <= png.size();) {
    const auto length = static_cast<qsizetype>(qFromBigEndian<quint32>(png.constData() + at));
    if (at + 12 + length > png.size()) return std::nullopt;
    const QByteArray type = png.mid(at + 4, 4);
    const QByteArray data = png.mid(at + 8, length);
    if (type == "IHDR") chunks.header = data;
    if (type == "IDAT") chunks.data.append(data);
    at += 12 + length;
  }
  if (chunks.header.size() != 13 || chunks.data.isEmpty()) return std::nullopt;
  return chunks;
}

QByteArray FrameControl(quint32 sequence, const QByteArray& header, int framesPerSecond) {
  QByteArray control;
  AppendUint32(control, sequence);
  control.append(header.left(8));  // width and height
  AppendUint32(control, 0);        // x offset
  AppendUint32(control, 0);        // y offset
  // The delay is a fraction of a second, numerator first: 25 frames per second gives 1/25.
  AppendUint16(control, 1);
  AppendUint16(control, static_cast<quint16>(framesPerSecond));
  control.append('\0');  // nothing is disposed of: each frame covers the whole picture
  control.append('\0');  // and replaces it
  return control;
}

}  // namespace

AnimatedPng::AnimatedPng(int framesPerSecond) : framesPerSecond_(framesPerSecond) {}

bool AnimatedPng::Add(const QImage& frame) {
  // One pixel format for every frame: they share the first one's header.
  const auto png = EncodePng(frame.convertToFormat(QImage::Format_RGB32));
  if (!png) return false;
  const auto chunks = ReadChunks(*png);
  // The whole header must match, pixel format included; a refused frame leaves the earlier ones as
  // they were.
  if (!chunks || (!frames_.empty() && chunks->header != header_)) return false;
  header_ = chunks->header;
  frames_.push_back(chunks->data);
  return true;
}

std::optional<QByteArray> AnimatedPng::Finish() const {
  if (frames_.empty()) return std::nullopt;
  QByteArray out(Signature, SignatureLength);
  AppendChunk(out, "IHDR", header_);
  QByteArray animation;
  AppendUint32(animation, static_cast<quint32>(frames_.size()));
  AppendUint32(animation, 0);  // plays for ever
  AppendChunk(out, "acTL", animation);
  // fcTL and fdAT chunks share one count, and IDAT takes no number: three frames give fcTL 0, fcTL
  // 1, fdAT 2, fcTL 3, fdAT 4.
  quint32 sequence = 0;
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    AppendChunk(out, "fcTL", FrameControl(sequence++, header_, framesPerSecond_));
    if (i == 0) {
      AppendChunk(out, "IDAT", frames_[i]);
      continue;
    }
    QByteArray data;
    AppendUint32(data, sequence++);
    data.append(frames_[i]);
    AppendChunk(out, "fdAT", data);
  }
  AppendChunk(out, "IEND", {});
  return out;
}

}  // namespace curvella
