#include "app/render_png.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <utility>
#include <vector>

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

// Long runs with single pixels of other colours at odd places: runs are
// taken eight pixels at a time, and a run may end anywhere. The lower half
// of the rows meets its colours in another order than the upper half.
QImage RunsWithStrays() {
  QImage image(1003, 5, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (const int x : {0, 7, 8, 9, 500, 995, 1001, 1002}) image.setPixel(x, x % 5, qRgb(x % 256, 0, 1));
  return image;
}

TEST(RenderPng, APaletteKeepsEveryPixel) {
  std::vector<std::pair<QImage, int>> pictures{{RunsWithStrays(), 9}};
  for (const int colours : {1, 2, 255, 256}) pictures.emplace_back(Stripes(colours), colours);
  for (const auto& [picture, colours] : pictures) {
    QImage indexed = picture;
    ASSERT_TRUE(ToExactPalette(indexed)) << colours;
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.colorCount(), colours);
    EXPECT_TRUE(SamePixels(indexed, picture)) << colours;
  }
}

// A picture that cannot take a palette stays as it was.
TEST(RenderPng, NoPaletteForMoreColoursOrTransparency) {
  // The halves of the rows are turned apart. Stripes(257) has too many
  // colours in each half's first row; rows has 150 colours in each half
  // and 300 in all. Either way the rows already turned are turned back.
  QImage rows(20, 300, QImage::Format_RGB32);
  for (int y = 0; y < rows.height(); ++y)
    for (int x = 0; x < rows.width(); ++x) rows.setPixel(x, y, qRgb(y % 256, y / 256, 0));
  for (QImage picture : {Stripes(257), rows, Stripes(3, QImage::Format_ARGB32_Premultiplied)}) {
    const QImage before = picture.copy();
    EXPECT_FALSE(ToExactPalette(picture));
    EXPECT_EQ(picture, before);
  }
}

// Whichever way it is encoded, the file reads back as the picture: with a
// palette (halves of the rows deflated apart, one row, one with its own
// order of colours) or without.
TEST(RenderPng, EncodedPicturesReadBackTheSame) {
  QImage oneRow(7, 1, QImage::Format_RGB32);
  oneRow.fill(Qt::blue);
  for (QImage picture : {Stripes(4), oneRow, RunsWithStrays(), Stripes(300)}) {
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(5906);
    const auto bytes = EncodePng(picture);
    ASSERT_TRUE(bytes) << picture.width();
    const QImage read = QImage::fromData(*bytes, "PNG");
    EXPECT_TRUE(SamePixels(read, picture)) << picture.width();
    EXPECT_EQ(read.dotsPerMeterX(), 3780) << picture.width();
    EXPECT_EQ(read.dotsPerMeterY(), 5906) << picture.width();
  }
}

}  // namespace
}  // namespace curvella
