#include "app/band_painting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/render_unseen_area.h"
#include "platform/qpainter_surface.h"

namespace curvella {
namespace {

using Drawing = std::function<void(Surface&)>;

QImage PaintedWhole(QSize size, const Drawing& draw) {
  QPainterSurface whole(size);
  draw(whole);
  return whole.TakeComposite();
}

std::optional<QImage> PaintedInBands(QSize size, int bandRows, const Drawing& draw) {
  UnseenArea measure(size);
  RecordedSheet record(measure, Clearing::Paints);
  draw(record);
  return PaintPalettePicture(record, size, bandRows);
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
  s.SetPenWidth(3);
  s.Line(3.3, 170.7, 197.2, 2.1, 0xFF0000);
  s.Dot(50.5, 63.5, 0x00FF00);
  s.Polygon({{20, 20}, {180, 40}, {60, 170}}, true, 0x20C020, 0x004000);
  s.SetPenWidth(1);
  s.Polygon({{150, 100}, {190, 180}, {120, 175}}, false, 0, 0x000080);
  s.SetFont(FontSpec{"DejaVu Sans", 14, true});
  s.Text(110, 2, "Band", 0x000000);
  s.SetFont(FontSpec{});
  s.Text(150, 160, "edges", 0x800000);
}

TEST(BandPainting, EveryBandHeightGivesTheWholePicture) {
  const QSize size(201, 181);
  const QImage whole = PaintedWhole(size, Scene);
  for (const int bandRows : {1, 7, 64, 1000}) {
    const std::optional<QImage> banded = PaintedInBands(size, bandRows, Scene);
    ASSERT_TRUE(banded) << bandRows;
    ASSERT_EQ(banded->format(), QImage::Format_Indexed8);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        ASSERT_EQ(banded->pixel(x, y), whole.pixel(x, y)) << "bands of " << bandRows << " at " << x << "," << y;
  }
}

// A picture that starts white stays white where nothing is drawn; the
// palette lists colours as they first appear, the lower half's after.
TEST(BandPainting, PaletteInOrderOfFirstAppearance) {
  const auto draw = [](Surface& s) {
    s.Line(0, 30, 9, 30, MakeColour(0, 255, 0));
    s.Line(0, 8, 9, 8, MakeColour(255, 0, 0));
  };
  const std::optional<QImage> banded = PaintedInBands(QSize(10, 40), 3, draw);
  ASSERT_TRUE(banded);
  EXPECT_EQ(banded->colorTable(), (QList<QRgb>{0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00}));
  EXPECT_EQ(banded->pixel(5, 30), 0xFF00FF00);
}

// More than 256 colours: no palette picture.
TEST(BandPainting, TooManyColoursGivesNone) {
  const auto draw = [](Surface& s) {
    for (int c = 0; c < 300; ++c) s.Dot(c % 20, c / 20, static_cast<Colour>(c * 0x010203));
  };
  EXPECT_FALSE(PaintedInBands(QSize(20, 15), 4, draw));
}

}  // namespace
}  // namespace curvella
