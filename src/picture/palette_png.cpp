#include "picture/palette_png.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "base/two_in_step.h"
#include "picture/palette_indexing.h"
#include "picture/render_png.h"
#include "platform/large_image.h"
#include "platform/qpainter_surface.h"

namespace curvella {

namespace {

enum class Half { Upper, Lower };

// Rows in each band: at most bandRows, at least one, and no more than the
// lower (the larger) half holds.
int RowsPerBand(QSize size, int bandRows) { return std::max(1, std::min(bandRows, size.height() - size.height() / 2)); }

// A picture of the whole size whose memory holds only rows from top on:
// the band's memory, taken as if it started top rows earlier. Painting kept
// to the band's rows touches nothing else, and a line is drawn exactly as
// on the whole picture: Qt rounds the ends of a line it cuts by the
// device's edges, not the clip's.
QImage BandView(QRgb* band, int top, QSize size) {
  const qsizetype stride = qsizetype{size.width()} * 4;
  const auto start = reinterpret_cast<std::uintptr_t>(band) - static_cast<std::uintptr_t>(top) * stride;
  return QImage(reinterpret_cast<uchar*>(start), size.width(), size.height(), stride, QImage::Format_RGB32);
}

// The pixels of a half's bands, painted from a record into band memory.
class BandPainter {
 public:
  BandPainter(const DrawingRecord& record, QSize size, int first, QRgb* band)
      : record_(record), size_(size), band_(band), views_{BandView(band, first, size)}, surface_(views_[0]) {}

  // Rows [top, end), one after another.
  const QRgb* Rows(int top, int end) {
    // The painter holds on to its picture: each band's comes in turn into
    // the one it is not painting.
    painted_ = 1 - painted_;
    views_[painted_] = BandView(band_, top, size_);
    surface_.MoveToRows(views_[painted_], top, end);
    record_.PaintRows(surface_, top, end);
    return band_;
  }

 private:
  const DrawingRecord& record_;
  QSize size_;
  QRgb* band_;
  std::array<QImage, 2> views_;
  int painted_ = 0;
  QPainterSurface surface_;
};

// The pixels of a finished picture, as they are.
class PictureRows {
 public:
  explicit PictureRows(const QImage& picture) : picture_(picture) {}
  const QRgb* Rows(int top, int) const { return reinterpret_cast<const QRgb*>(picture_.constScanLine(top)); }

 private:
  const QImage& picture_;
};

// One half's rows indexed into palette entries and deflated, band by band.
class HalfEncoder {
 public:
  HalfEncoder(int width, int rows, int bandRows, bool last)
      : width_(width),
        rows_(static_cast<std::size_t>(bandRows) * static_cast<std::size_t>(Stride())),
        piece_(qsizetype{rows} * Stride(), last) {}

  // Indexes rows of pixels (one after another; none at all for no rows) into
  // entries, in rows as PNG lays them out. False when the palette is full.
  bool Index(const QRgb* pixels, int rows) {
    rowCount_ = rows;
    for (int y = 0; y < rows; ++y, pixels += width_) {
      uchar* row = rows_.data() + y * Stride();
      row[0] = 0;  // filter: none
      // Most rows of a graph repeat the one above; comparing is far quicker
      // than indexing, and a repeated row leaves the palette as it was.
      if (y > 0 && std::memcmp(pixels, pixels - width_, static_cast<std::size_t>(width_) * 4) == 0)
        std::memcpy(row + 1, row + 1 - Stride(), static_cast<std::size_t>(width_));
      else if (IndexRow(pixels, row + 1, width_, run_) < width_)
        return false;
    }
    return true;
  }

  // The entries numbered anew, when the palettes were joined.
  void Renumber(const Renumbering& renumbering) {
    renumbering.Apply(rows_.data() + 1, Stride(), width_, rowCount_);
    if (run_.previousEntry >= 0) run_.previousEntry = renumbering.Of(run_.previousEntry);
  }

  void Deflate() { piece_.Add(rows_.data(), rowCount_ * Stride()); }

  PaletteRun& Run() { return run_; }
  PalettePiece& Piece() { return piece_; }

 private:
  // A row's filter byte and entries.
  qsizetype Stride() const { return qsizetype{width_} + 1; }

  int width_;
  std::vector<uchar> rows_;
  int rowCount_ = 0;
  PaletteRun run_;
  PalettePiece piece_;
};

// The halves go band by band in step: after each pair of bands the lower
// half's new colours join the upper half's palette, so that both number
// every colour alike from then on, in the order colours first appear, and
// each band can be deflated while it is in the cache. makeSource(half,
// first) gives what hands out a half's pixels; it is made, used and
// destroyed on the half's own thread.
template <class MakeSource>
std::optional<QByteArray> InBands(QSize size, int bandRows, QSize dotsPerMeter, MakeSource makeSource,
                                  const ThreadStarter& start) {
  const int middle = size.height() / 2;
  const int rows = RowsPerBand(size, bandRows);
  const int bandCount = (size.height() - middle + rows - 1) / rows;
  const int firsts[3] = {0, middle, size.height()};
  std::optional<HalfEncoder> encoders[2];
  decltype(makeSource(Half::Upper, 0)) sources[2];
  bool full[2] = {false, false};
  bool finished[2] = {false, false};
  bool stop = false;
  std::optional<Renumbering> renumbering;
  // Phase i deflates band i-1, numbered as the join left it, and indexes
  // band i; the last phase finishes. Once stopped, phases only clean up.
  const auto step = [&](int at, int phase) {
    const int first = firsts[at], end = firsts[at + 1];
    if (phase == 0) {
      encoders[at].emplace(size.width(), end - first, rows, at == 1);
      sources[at] = makeSource(at == 0 ? Half::Upper : Half::Lower, first);
    }
    HalfEncoder& encoder = *encoders[at];
    if (phase > 0 && !stop) {
      if (at == 1 && !renumbering->Same()) encoder.Renumber(*renumbering);
      encoder.Deflate();
    }
    if (phase == bandCount) {
      finished[at] = !stop && encoder.Piece().Finish();
      sources[at].reset();
      return;
    }
    if (stop) return;
    // A half with no band left still takes part in the joins.
    const int top = std::min(first + phase * rows, end), bandEnd = std::min(top + rows, end);
    full[at] = !encoder.Index(top < bandEnd ? sources[at]->Rows(top, bandEnd) : nullptr, bandEnd - top);
  };
  const auto join = [&] {
    if (stop) return;
    PaletteIndex& upper = encoders[0]->Run().palette;
    renumbering = full[0] || full[1] ? std::nullopt : JoinPalettes(upper, encoders[1]->Run().palette);
    if (!renumbering) {
      stop = true;
      return;
    }
    encoders[1]->Run().palette = upper;
  };
  TwoInStep(bandCount + 1, step, join, start);
  if (!finished[0] || !finished[1]) return std::nullopt;
  return PalettePng(size, encoders[0]->Run().palette.Colours(), dotsPerMeter, encoders[0]->Piece(),
                    encoders[1]->Piece());
}

}  // namespace

int BandRowsFor(int width) { return std::max(16, (1 << 18) / std::max(width, 1)); }

bool PaintsInBands(QSize size) { return size.height() > 2 * BandRowsFor(size.width()); }

std::optional<QByteArray> PaintPalettePng(const DrawingRecord& record, QSize size, int bandRows,
                                          const ThreadStarter& start) {
  const int rows = RowsPerBand(size, bandRows);
  QImage bands = LargeImage(QSize(size.width(), 2 * rows), QImage::Format_RGB32);
  if (bands.isNull()) return std::nullopt;
  uchar* const memory = bands.bits();
  return InBands(
      size, rows, QSize(bands.dotsPerMeterX(), bands.dotsPerMeterY()),
      [&](Half half, int first) {
        auto* band = reinterpret_cast<QRgb*>(memory + (half == Half::Upper ? 0 : rows * bands.bytesPerLine()));
        return std::make_unique<BandPainter>(record, size, first, band);
      },
      start);
}

std::optional<QByteArray> EncodePalettePng(const QImage& picture, int bandRows, const ThreadStarter& start) {
  if (picture.format() != QImage::Format_RGB32 || picture.bytesPerLine() != qsizetype{picture.width()} * 4)
    return std::nullopt;
  return InBands(
      picture.size(), bandRows, QSize(picture.dotsPerMeterX(), picture.dotsPerMeterY()),
      [&](Half, int) { return std::make_unique<PictureRows>(picture); }, start);
}

}  // namespace curvella
