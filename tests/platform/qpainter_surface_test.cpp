#include "platform/qpainter_surface.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdint>

#include "platform/large_image.h"
#include "support/recording_prompts.h"
#include "view/init_axis_param.h"
#include "app/workspace.h"

namespace curvella {
namespace {

Colour PixelAt(const QImage& image, double x, double y) {
  const QRgb p = image.pixel(static_cast<int>(x), static_cast<int>(y));
  return MakeColour(qRed(p), qGreen(p), qBlue(p));
}

class QPainterSurfaceTest : public ::testing::Test {
 protected:
  testing::RecordingPrompts prompts;
  Workspace ws{prompts};
  QPainterSurface surface{QSize(600, 400)};

  void DrawAxes() {
    float height = 0, width = 0;
    InitAxisParam(ws.viewSlice(), surface, false, height, width);
  }
};

TEST_F(QPainterSurfaceTest, AxisFramePixelsLieWhereTheMappingPutsThem) {
  ws.axis.colour = {0x0000FF, 0x000000, 0x00FF00, 0xFFFFFF};
  DrawAxes();
  const QImage image = surface.Composite();
  const ViewState& v = ws.view;
  const double x0 = v.CenterPixelX, y0 = v.CenterPixelY;
  EXPECT_EQ(PixelAt(image, x0 + 1.5 * v.DivPixelsX, y0), 0x0000FFu) << "horizontal axis";
  EXPECT_EQ(PixelAt(image, x0, y0 - 2.5 * v.DivPixelsY), 0x0000FFu) << "vertical axis";
  EXPECT_EQ(PixelAt(image, x0 + 2 * v.DivPixelsX, y0 - 1.5 * v.DivPixelsY), 0x00FF00u) << "grid line";
  EXPECT_EQ(PixelAt(image, x0 + 1.5 * v.DivPixelsX, y0 - 1.5 * v.DivPixelsY), 0xFFFFFFu) << "sheet";
}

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

TEST(QPainterSurfaceExport, AxisFrameIntoAPdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("axes.pdf");
  {
    QPdfWriter pdf(path);
    QPainterSurface page(pdf);
    testing::RecordingPrompts prompts;
    Workspace ws(prompts);
    float height = 0, width = 0;
    InitAxisParam(ws.viewSlice(), page, false, height, width);
    EXPECT_GT(width, 0);
    page.Finish();
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(4) == "%PDF");
}

// Rows and columns of the image where anything but white was painted.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
  return box;
}

// A printer paints at its own resolution: the picture of a screen-sized
// surface lands four times larger on a device of four times the dots per
// inch, with the same layout (the same text measures, so the same view) and
// text of the same size relative to the lines, not of the device's size.
TEST(QPainterSurfaceScaled, KeepsTheScreenLayoutAtTheDeviceResolution) {
  constexpr int Scale = 4;
  QImage device(600 * Scale + 40, 400 * Scale + 40, QImage::Format_RGB32);
  device.fill(Qt::white);
  const QImage screenDpi(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(screenDpi.dotsPerMeterX() * Scale);
  device.setDotsPerMeterY(screenDpi.dotsPerMeterY() * Scale);
  testing::RecordingPrompts prompts;
  Workspace onScreen(prompts), onDevice(prompts);
  QPainterSurface screen(QSize(600, 400));
  {
    QPainterSurface scaled(device, QRectF(40, 40, 600 * Scale, 400 * Scale), QSize(600, 400));
    EXPECT_EQ(scaled.Width(), 600);
    EXPECT_EQ(scaled.Height(), 400);
    for (auto [surface, ws] : {std::pair<Surface*, Workspace*>{&screen, &onScreen}, {&scaled, &onDevice}}) {
      float height = 0, width = 0;
      InitAxisParam(ws->viewSlice(), *surface, false, height, width);
    }
    EXPECT_EQ(scaled.MeasureText("-10").width, screen.MeasureText("-10").width);
    EXPECT_EQ(onDevice.view.DivPixelsX, onScreen.view.DivPixelsX);
    EXPECT_EQ(onDevice.view.HalfAxisY, onScreen.view.HalfAxisY);
    // A line across and a word, each compared with the same on the screen.
    for (Surface* s : {static_cast<Surface*>(&screen), static_cast<Surface*>(&scaled)}) {
      s->Clear(MakeColour(255, 255, 255));
      s->SetFont(FontSpec{"DejaVu Sans", 20});
      s->Text(100, 100, "Height", 0);
    }
    scaled.Finish();
  }
  const QRect onScreenText = InkBox(screen.Composite());
  const QRect onDeviceText = InkBox(device);
  ASSERT_FALSE(onScreenText.isEmpty());
  EXPECT_NEAR(onDeviceText.height(), onScreenText.height() * Scale, 0.15 * onScreenText.height() * Scale);
  EXPECT_NEAR(onDeviceText.width(), onScreenText.width() * Scale, 0.1 * onScreenText.width() * Scale);
  EXPECT_NEAR(onDeviceText.left(), 40 + onScreenText.left() * Scale, 2 * Scale);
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

INSTANTIATE_TEST_SUITE_P(
    Shapes, LargeImages,
    ::testing::Values(ImageShape{"Small", QSize(100, 80), QImage::Format_RGB32},
                      ImageShape{"Picture800x600", QSize(800, 600), QImage::Format_RGB32},
                      ImageShape{"Palette800x600", QSize(800, 600), QImage::Format_Indexed8},
                      ImageShape{"PaletteOddWidth", QSize(1601, 1201), QImage::Format_Indexed8},
                      ImageShape{"Picture4K", QSize(3840, 2160), QImage::Format_RGB32}),
    [](const ::testing::TestParamInfo<ImageShape>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
