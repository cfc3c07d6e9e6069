#include "app/band_painting.h"

#include <algorithm>
#include <array>
#include <barrier>
#include <cstdint>
#include <cstring>
#include <vector>

#include "app/palette_turning.h"
#include "app/render_png.h"
#include "platform/large_image.h"
#include "platform/qpainter_surface.h"

namespace curvella {

namespace {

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

// One half of the rows, painted band by band into its own band memory.
class HalfPainter {
 public:
  HalfPainter(const RecordedSheet& record, QSize size, int first, int end, QRgb* band, int bandRows, bool last)
      : record_(record),
        size_(size),
        first_(first),
        end_(end),
        band_(band),
        bandRows_(bandRows),
        views_{BandView(band, first, size)},
        surface_(views_[0]),
        rows_(static_cast<std::size_t>(bandRows) * static_cast<std::size_t>(Stride())),
        piece_(qsizetype{end - first} * Stride(), last) {}

  // Paints band i (if the half has it) and turns it into entries, in rows
  // as PNG lays them out. False when the palette is full.
  bool PaintBand(int i) {
    top_ = std::min(first_ + i * bandRows_, end_);
    bandEnd_ = std::min(top_ + bandRows_, end_);
    if (top_ == bandEnd_) return true;
    // The painter holds on to its picture: each band's comes in turn into
    // the one it is not painting.
    painted_ = 1 - painted_;
    views_[painted_] = BandView(band_, top_, size_);
    surface_.MoveToRows(views_[painted_], top_, bandEnd_);
    record_.PaintRows(surface_, top_, bandEnd_);
    const int width = size_.width();
    for (int y = 0; y < bandEnd_ - top_; ++y) {
      const QRgb* pixels = band_ + static_cast<std::ptrdiff_t>(y) * width;
      uchar* row = rows_.data() + y * Stride();
      row[0] = 0;  // filter: none
      // Most rows of a graph repeat the one above; comparing is far quicker
      // than turning, and a repeated row leaves the palette as it was.
      if (y > 0 && std::memcmp(pixels, pixels - width, static_cast<std::size_t>(width) * 4) == 0)
        std::memcpy(row + 1, row + 1 - Stride(), static_cast<std::size_t>(width));
      else if (TurnRow(pixels, row + 1, width, run_) < width)
        return false;
    }
    return true;
  }

  // The band's entries numbered anew, when the palettes were joined.
  void Renumber(const Renumbering& renumbering) {
    renumbering.Apply(rows_.data() + 1, Stride(), size_.width(), bandEnd_ - top_);
    if (run_.previousEntry >= 0) run_.previousEntry = renumbering.Of(run_.previousEntry);
  }

  void DeflateBand() { piece_.Add(rows_.data(), (bandEnd_ - top_) * Stride()); }

  // Ends painting on this thread; false when deflating failed.
  bool Finish() {
    surface_.Finish();
    return piece_.Finish();
  }

  PaletteRun& Run() { return run_; }
  PalettePiece& Piece() { return piece_; }

 private:
  // A row's filter byte and entries.
  qsizetype Stride() const { return qsizetype{size_.width()} + 1; }

  const RecordedSheet& record_;
  QSize size_;
  int first_, end_;
  QRgb* band_;
  int bandRows_;
  std::array<QImage, 2> views_;
  int painted_ = 0;
  QPainterSurface surface_;
  std::vector<uchar> rows_;
  PaletteRun run_;
  PalettePiece piece_;
  int top_ = 0, bandEnd_ = 0;
};

}  // namespace

int BandRowsFor(int width) { return std::max(16, (1 << 18) / std::max(width, 1)); }

std::optional<QByteArray> PaintPalettePng(const RecordedSheet& record, QSize size, int bandRows) {
  const int middle = size.height() / 2;
  const int rows = std::max(1, std::min(bandRows, size.height() - middle));
  QImage bands = LargeImage(QSize(size.width(), 2 * rows), QImage::Format_RGB32);
  if (bands.isNull()) return std::nullopt;
  QRgb* const memory[2] = {reinterpret_cast<QRgb*>(bands.scanLine(0)), reinterpret_cast<QRgb*>(bands.scanLine(rows))};
  // Each half is painted on the thread that made its painter.
  std::optional<HalfPainter> painters[2];
  bool finished[2] = {false, false};

  // The halves go band by band in step: after each pair of bands the lower
  // half's new colours join the upper half's palette, so that both number
  // every colour alike from then on, in the order colours first appear,
  // and each band can be deflated while it is in the cache.
  bool full[2] = {false, false};
  bool stop = false;
  std::optional<Renumbering> renumbering;
  std::barrier joined(2, [&]() noexcept {
    PaletteIndex& upper = painters[0]->Run().palette;
    renumbering = full[0] || full[1] ? std::nullopt : JoinPalettes(upper, painters[1]->Run().palette);
    if (!renumbering) {
      stop = true;
      return;
    }
    painters[1]->Run().palette = upper;
  });
  const int bandCount = (size.height() - middle + rows - 1) / rows;
  OnBothHalves(size.height(), [&](Half half, int first, int end) {
    const int at = half == Half::Lower;
    HalfPainter& painter = painters[at].emplace(record, size, first, end, memory[at], rows, half == Half::Lower);
    for (int i = 0; i < bandCount; ++i) {
      full[at] = !painter.PaintBand(i);
      joined.arrive_and_wait();
      if (stop) break;
      if (half == Half::Lower && !renumbering->Same()) painter.Renumber(*renumbering);
      painter.DeflateBand();
    }
    finished[at] = painter.Finish() && !stop;
  });
  if (!finished[0] || !finished[1]) return std::nullopt;
  return PalettePng(size, painters[0]->Run().palette.Colours(), QSize(bands.dotsPerMeterX(), bands.dotsPerMeterY()),
                    painters[0]->Piece(), painters[1]->Piece());
}

}  // namespace curvella
