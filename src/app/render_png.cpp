#include "app/render_png.h"

#include <QBuffer>
#include <array>

#include "platform/large_image.h"

namespace curvella {

std::optional<QImage> WithExactPalette(const QImage& picture) {
  if (picture.format() != QImage::Format_RGB32) return std::nullopt;
  QImage indexed = LargeImage(picture.size(), QImage::Format_Indexed8);
  if (indexed.isNull()) return std::nullopt;
  // Open addressing, twice the slots of the most colours a palette holds.
  constexpr unsigned Slots = 512;
  std::array<QRgb, Slots> colourAt{};
  std::array<int, Slots> entryAt;
  entryAt.fill(-1);
  QList<QRgb> palette;
  QRgb previous = 0;
  int previousEntry = -1;
  const int width = picture.width(), height = picture.height();
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const QRgb colour = in[x] | 0xFF000000u;
      // Runs of one colour are most of a picture.
      if (colour != previous || previousEntry < 0) {
        unsigned slot = (colour * 2654435761u) >> 23;
        while (entryAt[slot] >= 0 && colourAt[slot] != colour) slot = (slot + 1) % Slots;
        if (entryAt[slot] < 0) {
          if (palette.size() == 256) return std::nullopt;
          colourAt[slot] = colour;
          entryAt[slot] = static_cast<int>(palette.size());
          palette.append(colour);
        }
        previous = colour;
        previousEntry = entryAt[slot];
      }
      out[x] = static_cast<uchar>(previousEntry);
    }
  }
  indexed.setColorTable(palette);
  indexed.setDotsPerMeterX(picture.dotsPerMeterX());
  indexed.setDotsPerMeterY(picture.dotsPerMeterY());
  return indexed;
}

std::optional<QByteArray> EncodePng(QImage picture) {
  if (std::optional<QImage> indexed = WithExactPalette(picture)) picture = std::move(*indexed);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // Light compression: pictures are mostly flat colour, and time matters more.
  if (!picture.save(&buffer, "PNG", 80)) return std::nullopt;
  return buffer.data();
}

}  // namespace curvella
