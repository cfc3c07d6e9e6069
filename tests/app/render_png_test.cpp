#include "app/render_png.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace curvella {
namespace {

// A picture with the given number of colours, each in its own stripe, and
// a line across that repeats the first ones out of order.
QImage Stripes(int colours, QImage::Format format = QImage::Format_RGB32) {
  QImage image(colours * 3, 40, format);
  QPainter p(&image);
  for (int c = 0; c < colours; ++c) p.fillRect(c * 3, 0, 3, 40, QColor::fromRgb(0x102030u * 7 * (c + 1) + c));
  for (int x = 0; x < image.width(); ++x) image.setPixel(x, 20, image.pixel((x * 7) % image.width(), 0));
  return image;
}

bool SamePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

TEST(RenderPng, APaletteKeepsEveryPixel) {
  for (const int colours : {1, 2, 255, 256}) {
    const QImage picture = Stripes(colours);
    const auto indexed = WithExactPalette(picture);
    ASSERT_TRUE(indexed) << colours;
    EXPECT_EQ(indexed->colorCount(), colours);
    EXPECT_TRUE(SamePixels(*indexed, picture)) << colours;
  }
}

TEST(RenderPng, NoPaletteForMoreColoursOrTransparency) {
  EXPECT_FALSE(WithExactPalette(Stripes(257)));
  EXPECT_FALSE(WithExactPalette(Stripes(3, QImage::Format_ARGB32_Premultiplied)));
}

// Whichever way it is encoded, the file reads back as the picture.
TEST(RenderPng, EncodedPicturesReadBackTheSame) {
  for (const int colours : {4, 300}) {
    const QImage picture = Stripes(colours);
    const auto bytes = EncodePng(picture);
    ASSERT_TRUE(bytes) << colours;
    EXPECT_TRUE(SamePixels(QImage::fromData(*bytes, "PNG"), picture)) << colours;
  }
}

}  // namespace
}  // namespace curvella
