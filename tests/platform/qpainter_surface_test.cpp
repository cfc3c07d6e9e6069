#include "platform/qpainter_surface.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>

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
    InitAxisParam(ws, surface, false, height, width);
  }
};

TEST_F(QPainterSurfaceTest, AxisFramePixelsLieWhereTheMappingPutsThem) {
  ws.axis.AxisColor = {0x0000FF, 0x000000, 0x00FF00, 0xFFFFFF};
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

TEST(QPainterSurfaceExport, AxisFrameIntoAPdf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("axes.pdf");
  {
    QPdfWriter pdf(path);
    QPainterSurface page(pdf);
    testing::RecordingPrompts prompts;
    Workspace ws(prompts);
    float height = 0, width = 0;
    InitAxisParam(ws, page, false, height, width);
    EXPECT_GT(width, 0);
    page.Finish();
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(4) == "%PDF");
}

}  // namespace
}  // namespace curvella
