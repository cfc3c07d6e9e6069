#include "picture/palette_png.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "picture/null_surface.h"
#include "platform/qpainter_surface.h"
#include "support/thread_allowance.h"

namespace curvella {
namespace {

using Drawing = std::function<void(Surface&)>;

QImage PaintedWhole(QSize size, const Drawing& draw) {
  QPainterSurface whole(size);
  draw(whole);
  return whole.TakeComposite();
}

// The PNG read back; empty when none was made.
std::optional<QImage> Read(const std::optional<QByteArray>& png) {
  if (!png) return std::nullopt;
  QImage read = QImage::fromData(*png, "PNG");
  EXPECT_FALSE(read.isNull()) << "unreadable PNG";
  return read;
}

std::optional<QByteArray> PaintedPng(QSize size, int bandRows, const Drawing& draw, const ThreadStarter& start) {
  NullSurface measure(size);
  DrawingRecord record(measure, Clearing::Paints);
  draw(record);
  return PaintPalettePng(record, size, bandRows, start);
}

// The same drawing painted whole, then encoded band by band.
std::optional<QByteArray> EncodedPng(QSize size, int bandRows, const Drawing& draw, const ThreadStarter& start) {
  return EncodePalettePng(PaintedWhole(size, draw), bandRows, start);
}

std::optional<QImage> PaintedInBands(QSize size, int bandRows, const Drawing& draw) {
  return Read(PaintedPng(size, bandRows, draw, StartSystemThread));
}

std::optional<QImage> EncodedInBands(QSize size, int bandRows, const Drawing& draw) {
  return Read(EncodedPng(size, bandRows, draw, StartSystemThread));
}

// Slanted lines that cross many bands and the picture's edges, thin and
// wide, dots, polygons and text across band edges: Qt rounds a line cut by
// an edge differently, so a band that cut lines at its own rows would shift
// them by a pixel.
void Scene(Surface& s) {
  s.Clear(0xF0F0E0);
  for (int i = 0; i < 40; ++i) {
    const double a = i * 0.157;
    s.Line(100 + 300 * std::cos(a), 90 + 300 * std::sin(a), 100 - 170 * std::cos(a), 90 - 170 * std::sin(a), 0x808080);
  }
  s.Line(-1e6, -3e5, 2e6, 7e5, 0x0000FF);
  s.Line(17, -50, 17, 300, 0x00FFFF);  // upright lines, cut short in bands
  s.Line(23.5, 170.4, 23.5, 3.6, 0x00FFFF);
  s.SetPenWidth(3);
  s.Line(3.3, 170.7, 197.2, 2.1, 0xFF0000);
  s.Line(190, 177.5, 190, 9.2, 0xFF00FF);
  s.Dot(50.5, 63.5, 0x00FF00);
  s.Polygon({{20, 20}, {180, 40}, {60, 170}}, true, 0x20C020, 0x004000);
  s.SetPenWidth(1);
  s.Polygon({{150, 100}, {190, 180}, {120, 175}}, false, 0, 0x000080);
  s.SetFont(FontSpec{"DejaVu Sans", 14, true});
  s.Text(110, 2, "Band", 0x000000);
  s.SetFont(FontSpec{});
  s.Text(150, 160, "edges", 0x800000);
}

TEST(PalettePng, EveryBandHeightGivesTheWholePicture) {
  const QSize size(201, 181);
  const QImage whole = PaintedWhole(size, Scene);
  for (const int bandRows : {1, 7, 64, 1000})
    for (const bool painted : {true, false}) {
      const std::optional<QImage> banded =
          painted ? PaintedInBands(size, bandRows, Scene) : EncodedInBands(size, bandRows, Scene);
      const char* way = painted ? "painted" : "encoded";
      ASSERT_TRUE(banded) << way << " in bands of " << bandRows;
      ASSERT_EQ(banded->format(), QImage::Format_Indexed8);
      for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
          ASSERT_EQ(banded->pixel(x, y), whole.pixel(x, y))
              << way << " in bands of " << bandRows << " at " << x << "," << y;
    }
}

// A picture that starts white stays white where nothing is drawn. The
// palette lists colours as they first appear, band by band, the upper
// half's before the lower half's: here the lower half meets green while the
// upper half meets red, so its entries are numbered anew, and both meet
// blue in the same pair of bands.
void FirstAppearances(Surface& s) {
  s.Line(0, 21, 9, 21, MakeColour(0, 255, 0));
  s.Line(0, 1, 9, 1, MakeColour(255, 0, 0));
  s.Line(0, 34, 9, 34, MakeColour(0, 0, 255));
  s.Line(0, 35, 9, 35, MakeColour(255, 0, 0));
  s.Line(0, 12, 9, 12, MakeColour(0, 0, 255));
}

TEST(PalettePng, PaletteInOrderOfFirstAppearance) {
  for (const std::optional<QImage>& banded :
       {PaintedInBands(QSize(10, 40), 3, FirstAppearances), EncodedInBands(QSize(10, 40), 3, FirstAppearances)}) {
    ASSERT_TRUE(banded);
    EXPECT_EQ(banded->colorTable(), (QList<QRgb>{0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));
    for (const auto& [y, colour] : std::vector<std::pair<int, QRgb>>{
             {0, 0xFFFFFFFF}, {1, 0xFFFF0000}, {12, 0xFF0000FF}, {21, 0xFF00FF00}, {34, 0xFF0000FF}, {35, 0xFFFF0000}})
      EXPECT_EQ(banded->pixel(5, y), colour) << y;
  }
}

// 150 colours in each half, the lower half's shifted in blue.
Drawing Stripes(int lowerShift) {
  return [=](Surface& s) {
    for (int c = 0; c < 150; ++c) {
      s.Dot(c, 1, MakeColour(c, 7, 1));
      s.Dot(c, 30, MakeColour(c, 7, 1 + lowerShift));
    }
  };
}

void OneColour(Surface& s) { s.Clear(MakeColour(0, 0, 255)); }

// With 300 colours in all there is no palette picture; with the same 150
// in both halves there is. A picture of one row has no upper half.
TEST(PalettePng, ColoursCountedOverBothHalves) {
  EXPECT_FALSE(PaintedInBands(QSize(150, 40), 4, Stripes(1)));
  EXPECT_FALSE(EncodedInBands(QSize(150, 40), 4, Stripes(1)));
  const std::optional<QImage> shared = PaintedInBands(QSize(150, 40), 4, Stripes(0));
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->colorCount(), 151);
  EXPECT_EQ(shared->pixel(149, 30), qRgb(149, 7, 1));

  const std::optional<QImage> oneRow = PaintedInBands(QSize(7, 1), 4, OneColour);
  ASSERT_TRUE(oneRow);
  EXPECT_EQ(oneRow->pixel(6, 0), qRgb(0, 0, 255));
}

// After a join both halves hold one palette. In each band after it, one
// half meets a new colour at once while the other first goes through a long
// row of known colours and then meets many new ones.
TEST(PalettePng, OneHalfMeetsNewColoursLongAfterTheOther) {
  constexpr int Width = 4000, Late = 100;
  QImage picture(Width, 6, QImage::Format_RGB32);
  const auto row = [&](int y, QRgb even, QRgb odd, QRgb first, QRgb lateGreen) {
    for (int x = 0; x < Width; ++x) picture.setPixel(x, y, x % 2 ? odd : even);
    if (first != 0) picture.setPixel(0, y, first);
    if (lateGreen != 0)
      for (int i = 0; i < Late; ++i) picture.setPixel(Width - Late + i, y, qRgb(i, qGreen(lateGreen), 60));
  };
  const QRgb a = qRgb(200, 0, 0), b = qRgb(0, 0, 200);
  row(0, a, b, 0, 0);
  row(1, a, b, 0, qRgb(0, 50, 0));
  row(2, a, a, qRgb(9, 9, 9), 0);
  row(3, b, a, 0, 0);
  row(4, b, b, qRgb(7, 7, 7), 0);
  row(5, b, a, 0, qRgb(0, 70, 0));
  const std::optional<QImage> encoded = Read(EncodePalettePng(picture, 1));
  ASSERT_TRUE(encoded);
  EXPECT_EQ(encoded->colorCount(), 2 + 2 + 2 * Late);
  EXPECT_EQ(encoded->convertToFormat(QImage::Format_RGB32), picture);
}

// The file carries the picture's resolution: a new picture's, or the
// finished one's. A picture with an alpha channel takes no palette.
TEST(PalettePng, KeepsTheResolution) {
  const std::optional<QImage> painted = PaintedInBands(QSize(5, 5), 4, [](Surface&) {});
  ASSERT_TRUE(painted);
  EXPECT_EQ(painted->dotsPerMeterX(), QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX());

  QImage picture(5, 5, QImage::Format_RGB32);
  picture.fill(Qt::white);
  picture.setDotsPerMeterX(3780);
  picture.setDotsPerMeterY(5906);
  const std::optional<QImage> encoded = Read(EncodePalettePng(picture, 2));
  ASSERT_TRUE(encoded);
  EXPECT_EQ(encoded->dotsPerMeterY(), 5906);
  EXPECT_FALSE(EncodePalettePng(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), 2));
}

struct AloneCase {
  const char* name;
  QSize size;
  int bandRows;
  Drawing draw;
};

// When no second thread can be started, the lower half follows the upper
// one on the calling thread: the same bytes, or the same refusal.
TEST(PalettePng, WithoutASecondThreadTheSameBytes) {
  const AloneCase cases[] = {{"bands of one row", QSize(201, 181), 1, Scene},
                             {"bands of seven rows", QSize(201, 181), 7, Scene},
                             {"one band a half", QSize(201, 181), 1000, Scene},
                             {"entries numbered anew", QSize(10, 40), 3, FirstAppearances},
                             {"too many colours", QSize(150, 40), 4, Stripes(1)},
                             {"colours shared", QSize(150, 40), 4, Stripes(0)},
                             {"one row", QSize(7, 1), 4, OneColour}};
  for (const AloneCase& c : cases)
    for (const auto& png : {PaintedPng, EncodedPng}) {
      testing::ThreadAllowance none(0);
      const std::optional<QByteArray> alone = png(c.size, c.bandRows, c.draw, none.Starter());
      EXPECT_EQ(none.Asked(), 1) << c.name;
      EXPECT_EQ(alone, png(c.size, c.bandRows, c.draw, StartSystemThread)) << c.name;
    }
}

}  // namespace
}  // namespace curvella
