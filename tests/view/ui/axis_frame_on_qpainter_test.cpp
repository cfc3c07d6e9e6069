// The axis frame painted by Qt: on the screen's picture, into a PDF, and
// onto a device of a higher resolution.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/qpainter_surface.h"
#include "support/pixel_at.h"
#include "support/view_fixture.h"
#include "view/init_axis_param.h"

namespace curvella {
namespace {

using testing::PixelAt;
using testing::ViewFixture;

class QPainterSurfaceTest : public ::testing::Test {
 protected:
  ViewFixture t;
  QPainterSurface surface{QSize(600, 400)};

  void DrawAxes() {
    float height = 0, width = 0;
    InitAxisParam(t.viewSlice(), surface, false, height, width);
  }
};

TEST_F(QPainterSurfaceTest, AxisFramePixelsLieWhereTheMappingPutsThem) {
  t.axis.colour = {0x0000FF, 0x000000, 0x00FF00, 0xFFFFFF};
  DrawAxes();
  const QImage image = surface.Composite();
  const ViewState& v = t.view;
  const double x0 = v.CenterPixelX, y0 = v.CenterPixelY;
  EXPECT_EQ(PixelAt(image, x0 + 1.5 * v.DivPixelsX, y0), 0x0000FFu) << "horizontal axis";
  EXPECT_EQ(PixelAt(image, x0, y0 - 2.5 * v.DivPixelsY), 0x0000FFu) << "vertical axis";
  EXPECT_EQ(PixelAt(image, x0 + 2 * v.DivPixelsX, y0 - 1.5 * v.DivPixelsY), 0x00FF00u) << "grid line";
  EXPECT_EQ(PixelAt(image, x0 + 1.5 * v.DivPixelsX, y0 - 1.5 * v.DivPixelsY), 0xFFFFFFu) << "sheet";
}

TEST(QPainterSurfaceExport, AxisFrameIntoAPdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("axes.pdf");
  {
    QPdfWriter pdf(path);
    QPainterSurface page(pdf);
    ViewFixture t;
    float height = 0, width = 0;
    InitAxisParam(t.viewSlice(), page, false, height, width);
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
  ViewFixture onScreen, onDevice;
  QPainterSurface screen(QSize(600, 400));
  {
    QPainterSurface scaled(device, QRectF(40, 40, 600 * Scale, 400 * Scale), QSize(600, 400));
    EXPECT_EQ(scaled.Width(), 600);
    EXPECT_EQ(scaled.Height(), 400);
    for (auto [surface, state] : {std::pair<Surface*, ViewFixture*>{&screen, &onScreen}, {&scaled, &onDevice}}) {
      float height = 0, width = 0;
      InitAxisParam(state->viewSlice(), *surface, false, height, width);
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

}  // namespace
}  // namespace curvella
