#pragma once
// PNG files of pictures. Pictures of graphs are flat colour and rarely have
// more than a few dozen colours: as palette entries, one byte a pixel with
// no filter search and run-length deflate, they encode several times faster
// than through Qt's writer.
#include <isa-l/igzip_lib.h>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>
#include <vector>

namespace curvella {

// Rows of palette entries deflated as one piece of a PNG's image data, by
// ISA-L's fastest level: about twenty times faster than zlib on pictures
// of graphs, for files about a third larger. Pieces made apart, on several
// threads, join in order into one stream; the last piece ends it.
class PalettePiece {
 public:
  // bytes: how much the piece will hold at most, to size its output.
  PalettePiece(qsizetype bytes, bool last);
  PalettePiece(const PalettePiece&) = delete;
  PalettePiece& operator=(const PalettePiece&) = delete;

  // Adds rows as PNG lays them out: each one's filter byte, then its entries.
  void Add(const uchar* rows, qsizetype bytes);
  // Ends the piece; false when deflating failed at any step.
  bool Finish();

  const QByteArray& Bytes() const { return bytes_; }
  quint32 Sum() const { return sum_; }        // Adler-32 of the input
  quint64 Length() const { return length_; }  // of the input

 private:
  bool Deflate();

  isal_zstream stream_{};
  std::vector<uint8_t> levelMemory_;
  bool last_;
  bool ok_ = false;
  QByteArray bytes_;
  quint32 sum_ = 1;
  quint64 length_ = 0;
};

// The file of a palette picture from its finished pieces, in order.
QByteArray PalettePng(QSize size, const std::vector<QRgb>& colours, QSize dotsPerMeter, const PalettePiece& upper,
                      const PalettePiece& lower);

// Any picture through Qt's writer, lightly compressed. Empty when encoding
// failed.
std::optional<QByteArray> EncodePng(const QImage& picture);

}  // namespace curvella
