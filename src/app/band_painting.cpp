#include "app/band_painting.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>

#include "app/palette_turning.h"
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

// Rows [first, end) band by band, turned into bits with run's palette.
// False when the palette is full.
bool PaintRows(const RecordedSheet& record, QSize size, int first, int end, QRgb* band, int bandRows, uchar* bits,
               qsizetype stride, PaletteRun& run, const std::atomic<bool>& stop) {
  // The painter holds on to its picture: each band's comes in turn into
  // the one it is not painting.
  std::array<QImage, 2> views{BandView(band, first, size)};
  QPainterSurface surface(views[0]);
  int painted = 0;
  for (int top = first; top < end; top += bandRows) {
    if (stop) return false;
    const int bandEnd = std::min(top + bandRows, end);
    painted = 1 - painted;
    views[painted] = BandView(band, top, size);
    surface.MoveToRows(views[painted], top, bandEnd);
    record.PaintRows(surface, top, bandEnd);
    for (int y = top; y < bandEnd; ++y) {
      const QRgb* pixels = band + static_cast<std::size_t>(y - top) * static_cast<std::size_t>(size.width());
      if (TurnRow(pixels, bits + y * stride, size.width(), run) < size.width()) return false;
    }
  }
  return true;
}

}  // namespace

int BandRowsFor(int width) { return std::max(16, (1 << 18) / std::max(width, 1)); }

std::optional<QImage> PaintPalettePicture(const RecordedSheet& record, QSize size, int bandRows) {
  QImage indexed = LargeImage(size, QImage::Format_Indexed8);
  if (indexed.isNull()) return std::nullopt;
  // Both halves' bands in one piece of memory: at 3840 pixels wide, one
  // huge page.
  const int rows = std::max(1, std::min(bandRows, (size.height() + 1) / 2));
  QImage bands = LargeImage(QSize(size.width(), 2 * rows), QImage::Format_RGB32);
  if (bands.isNull()) return std::nullopt;
  uchar* bits = indexed.bits();
  const qsizetype stride = indexed.bytesPerLine();
  PaletteRun upper, lower;
  // Either half giving up ends the other's work early.
  std::atomic<bool> failed = false;
  OnBothHalves(size.height(), [&](Half half, int first, int end) {
    const bool isUpper = half == Half::Upper;
    auto* band = reinterpret_cast<QRgb*>(bands.scanLine(isUpper ? 0 : rows));
    if (!PaintRows(record, size, first, end, band, rows, bits, stride, isUpper ? upper : lower, failed)) failed = true;
  });
  if (failed) return std::nullopt;
  const std::optional<Renumbering> renumbering = JoinPalettes(upper.palette, lower.palette);
  if (!renumbering) return std::nullopt;
  if (!renumbering->Same()) {
    // The lower half's rows, split again between two threads.
    const int first = size.height() / 2;
    OnBothHalves(size.height() - first, [&](Half, int from, int to) {
      renumbering->Apply(bits + (first + from) * stride, stride, size.width(), to - from);
    });
  }
  indexed.setColorTable(upper.palette.Colours());
  return indexed;
}

}  // namespace curvella
