#include "platform/qpainter_surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/large_image.h"
#include "support/pixel_at.h"
#include "support/vector_state_probe.h"

namespace curvella {
namespace {

using testing::PixelAt;

class QPainterSurfaceTest : public ::testing::Test {
 protected:
  QPainterSurface surface{QSize(600, 400)};
};

TEST_F(QPainterSurfaceTest, OverlayLiesOverThePictureUntilCleared) {
  surface.Clear(0xFFFFFF);
  surface.SetLayer(Layer::Overlay);
  surface.SetPenWidth(3);
  surface.Line(10, 50, 200, 50, 0x0000FF);
  EXPECT_EQ(PixelAt(surface.Composite(), 100, 50), 0x0000FFu);
  surface.ClearOverlay();
  EXPECT_EQ(PixelAt(surface.Composite(), 100, 50), 0xFFFFFFu);

  surface.SetLayer(Layer::Persistent);
  std::vector<PixelPoint> square{{20, 20}, {60, 20}, {60, 60}, {20, 60}};
  surface.Polygon(square, true, 0x00FF00, 0x000000);
  EXPECT_EQ(PixelAt(surface.Composite(), 40, 40), 0x00FF00u);
  EXPECT_EQ(PixelAt(surface.Composite(), 20, 40), 0x000000u);
}

// Qt's AVX code may leave the upper vector state in use; the plotter's SSE
// arithmetic after a drawing call must not pay for it.
TEST_F(QPainterSurfaceTest, DrawingCallsLeaveTheUpperVectorStateClear) {
  if (!testing::VectorStateReadable()) GTEST_SKIP() << "the processor does not report its vector state";
  const std::vector<PixelPoint> square{{20, 20}, {60, 20}, {60, 60}, {20, 60}};
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"Clear", [&] { surface.Clear(0xFFFFFF); }},
      {"Dot", [&] { surface.Dot(5, 5, 0x0000FF); }},
      {"Line", [&] { surface.Line(10, 50, 200, 50, 0x0000FF); }},
      {"Polygon", [&] { surface.Polygon(square, true, 0x00FF00, 0x000000); }},
      {"Text", [&] { surface.Text(30, 30, "x = 1.5", 0x000000); }},
  };
  for (const auto& [name, call] : calls) {
    testing::DirtyUpperState();
    call();
    EXPECT_FALSE(testing::UpperStateInUse()) << name;
  }
}

TEST_F(QPainterSurfaceTest, FontsFallBackAndMeasurePi) {
  FontSpec symbol;
  symbol.name = "Symbol";
  EXPECT_EQ(QFontOf(symbol).family(), "DejaVu Sans");
  surface.SetFont(FontSpec{});
  const TextSize pi = surface.MeasureText("\u03C0");
  EXPECT_GT(pi.width, 3);
  EXPECT_GT(surface.MeasureText("\u03C0\u03C0").width, pi.width);
  EXPECT_GT(pi.height, 8);
}

// Fonts are resolved once and kept: a change of font must still measure
// and paint in the new one, and going back must give the first measures.
TEST_F(QPainterSurfaceTest, EachFontMeasuresAsItsOwn) {
  const FontSpec small{}, large{"DejaVu Sans", 20}, bold{"DejaVu Sans", 8.25, true};
  surface.SetFont(small);
  const TextSize first = surface.MeasureText("-10");
  surface.SetFont(large);
  EXPECT_GT(surface.MeasureText("-10").height, first.height * 2);
  surface.SetFont(bold);
  EXPECT_GT(surface.MeasureText("-10").width, first.width);
  surface.SetFont(small);
  EXPECT_EQ(surface.MeasureText("-10").width, first.width);
  EXPECT_EQ(surface.MeasureText("-10").height, first.height);
}

// The picture handed over without a copy is what the screen shows, with
// the overlay on it when there is one.
TEST(QPainterSurfaceTake, HandsOverWhatTheCompositeShows) {
  for (const bool overlay : {false, true}) {
    QPainterSurface surface(QSize(120, 80));
    surface.Clear(0xFFFFFF);
    surface.Line(10, 20, 110, 20, 0x0000FF);
    surface.SetLayer(overlay ? Layer::Overlay : Layer::Persistent);
    surface.Line(10, 60, 110, 60, 0x00FF00);
    const QImage composite = surface.Composite();
    const QImage taken = surface.TakeComposite();
    EXPECT_EQ(taken, composite) << (overlay ? "with" : "without") << " overlay";
    EXPECT_EQ(PixelAt(taken, 60, 60), 0x00FF00u);
  }
}

// A line keeps its own colour and width whatever was drawn before it:
// text sets the painter's pen too, and a new width needs a new pen though
// the colour stays.
TEST(QPainterSurfacePen, EachLineHasItsOwnColourAndWidth) {
  QPainterSurface surface(QSize(120, 80));
  surface.Clear(0xFFFFFF);
  surface.Line(10, 10, 110, 10, 0x0000FF);
  surface.Text(10, 30, "text", 0x00FF00);
  surface.Line(10, 50, 110, 50, 0x0000FF);
  surface.SetPenWidth(5);
  surface.Line(10, 65, 110, 65, 0x0000FF);
  const QImage picture = surface.TakeComposite();
  EXPECT_EQ(PixelAt(picture, 60, 50), 0x0000FFu);
  EXPECT_EQ(PixelAt(picture, 60, 49), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(picture, 60, 63), 0x0000FFu);
}

struct ImageShape {
  const char* name;
  QSize size;
  QImage::Format format;
};

void PrintTo(const ImageShape& shape, std::ostream* os) { *os << shape.name; }

class LargeImages : public ::testing::TestWithParam<ImageShape> {};

// Any size keeps Qt's row layout and holds every row; from 1 MB up the
// pixels start on a huge page's boundary, where the system can back them
// with huge pages.
TEST_P(LargeImages, HoldEveryRowAndLargeOnesStartOnAHugePage) {
  const ImageShape& shape = GetParam();
  QImage image = LargeImage(shape.size, shape.format);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), shape.size);
  EXPECT_EQ(image.format(), shape.format);
  EXPECT_EQ(image.bytesPerLine(), QImage(shape.size, shape.format).bytesPerLine());
  image.fill(0);
  const int lastRow = shape.size.height() - 1;
  image.scanLine(lastRow)[image.bytesPerLine() - 1] = 0xAB;
  EXPECT_EQ(image.constScanLine(lastRow)[image.bytesPerLine() - 1], 0xAB);
  EXPECT_EQ(image.constScanLine(0)[0], 0);
  if (image.sizeInBytes() >= (1 << 20)) {
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(image.constBits()) % (2 << 20), 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LargeImages,
                         ::testing::Values(ImageShape{"Small", QSize(100, 80), QImage::Format_RGB32},
                                           ImageShape{"Picture800x600", QSize(800, 600), QImage::Format_RGB32},
                                           ImageShape{"Palette800x600", QSize(800, 600), QImage::Format_Indexed8},
                                           ImageShape{"PaletteOddWidth", QSize(1601, 1201), QImage::Format_Indexed8},
                                           ImageShape{"Picture4K", QSize(3840, 2160), QImage::Format_RGB32}),
                         [](const ::testing::TestParamInfo<ImageShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
