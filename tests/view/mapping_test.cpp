/*
 * Checks the conversions between world coordinates and pixels in 2D, the two 3D projections, and
 * the rounding of numbers to the precision of the view. The tests set up a ViewState by hand and
 * need no surface. The view centre always lands on the centre pixel, and other points are checked
 * as offsets from it.
 */
#include "view/mapping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "view/view_center.h"
#include "view/view_number.h"

namespace curvella {
namespace {

TEST(Mapping2D, ViewCentreAndCentrePixelMapToEachOther) {
  ViewState v;
  v.UnitX = 2, v.UnitY = 0.5, v.ZoomScale = 0.25;
  AxisSettings a;
  // Centre texts are read by their leading number: \"-2 units\" gives -2, and \"z\", with no
  // number, gives 0.
  a.centerX = "3.5", a.centerY = "-2 units", a.centerZ = "z";
  const WorldPoint3 c = ViewCenterOf(a);
  EXPECT_EQ(c.x, 3.5);
  EXPECT_EQ(c.y, -2);
  EXPECT_EQ(c.z, 0);
  const PixelPos p = WorldToPixel2D(v, c, c.x, c.y);
  // Exact comparison works here because the offset from the centre is zero; the round trip of
  // another point below needs a tolerance.
  EXPECT_EQ(p.x, v.CenterPixelX);
  EXPECT_EQ(p.y, v.CenterPixelY);
  const PixelPos w = PixelToWorld2D(v, c, v.CenterPixelX, v.CenterPixelY);
  EXPECT_EQ(w.x, c.x);
  EXPECT_EQ(w.y, c.y);
  const PixelPos back = PixelToWorld2D(v, c, 17, 311);
  const PixelPos again = WorldToPixel2D(v, c, back.x, back.y);
  EXPECT_NEAR(again.x, 17, 1e-9);
  EXPECT_NEAR(again.y, 311, 1e-9);
}

TEST(Mapping2D, ZoomInDoublesPixelsPerUnit) {
  ViewState v;
  // ZoomScale divides the pixels per unit, so a smaller value enlarges the picture.
  v.ZoomScale = 0.5;
  const WorldPoint3 c;
  EXPECT_DOUBLE_EQ(WorldToPixel2D(v, c, 1, 0).x - v.CenterPixelX, 2 * v.DivPixelsX);
  // Negative because pixel rows count downward while world y counts upward.
  EXPECT_DOUBLE_EQ(WorldToPixel2D(v, c, 0, 1).y - v.CenterPixelY, -2 * v.DivPixelsY);
}

TEST(Project3D, CentreAndOneDivisionAlongXInBothModels) {
  ViewState v;
  for (const bool realWorld : {false, true}) {
    v.RealWorldAxis = realWorld;
    const PixelPos centre = Project3D(v, 0, 0, 0);
    EXPECT_EQ(centre.x, v.CenterPixelX);
    EXPECT_EQ(centre.y, v.CenterPixelY);
  }
  v.RealWorldAxis = false;
  // Built from the program's own StoredPi, since EXPECT_DOUBLE_EQ allows only a few units in the
  // last place.
  const double a = StoredPi * 45 / 180;
  const PixelPos p = Project3D(v, 1, 0, 0);
  EXPECT_DOUBLE_EQ(p.x - v.CenterPixelX, -std::cos(a) * v.DivPixelsX);
  EXPECT_DOUBLE_EQ(p.y - v.CenterPixelY, std::sin(a) * v.DivPixelsX);

  v.RealWorldAxis = true;
  v.ProjAngle = 30;
  const double r = 30 * StoredPi / 180;
  const PixelPos q = Project3D(v, 1, 0, 1);
  EXPECT_DOUBLE_EQ(q.x - v.CenterPixelX, -std::cos(r) * v.DivPixelsX);
  // Moving along z raises the point and moving along x lowers it, so the two shares are
  // subtracted.
  EXPECT_DOUBLE_EQ(q.y - v.CenterPixelY, -(std::cos(r) * v.DivPixelsZ - std::sin(r) * v.DivPixelsX));
}

// One number with the view it is shown in; an empty text means that it cannot be shown.
struct NumberCase {
  const char* name;
  double divPixels, zoom, value;
  const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class ViewNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ViewNumber, RoundsToTheViewsDecimals) {
  ViewState v;
  v.DivPixelsX = GetParam().divPixels;
  v.ZoomScale = GetParam().zoom;
  // The value is passed by reference and rounded together with its text, so both must agree
  // afterwards.
  double value = GetParam().value;
  const std::string text = ViewNumberText(v, value);
  EXPECT_EQ(text, GetParam().text);
  // std::stod throws on an empty string, so the failing cases stop at the text.
  if (!text.empty()) {
    EXPECT_DOUBLE_EQ(value, std::stod(text));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewNumber,
                         ::testing::Values(NumberCase{"TwoDecimals", 50, 1, 1.23456, "1.23"},
                                           NumberCase{"FourDecimals", 500, 0.001, 1.234567, "1.2346"},
                                           NumberCase{"NegativeDecimals", 1000, 1000, 123456, "123500"},
                                           NumberCase{"TooLarge", 50, 1, 3e7, ""},
                                           NumberCase{"NoDivision", 0, 1, 1, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The caller's number must survive a failed rounding, so that it can still be used as it was.
TEST(ViewNumber, FailureLeavesTheValue) {
  ViewState v;
  v.DivPixelsX = 50;
  double value = 3e7;
  EXPECT_EQ(ViewNumberText(v, value), "");
  EXPECT_EQ(value, 3e7);
  EXPECT_FALSE(RoundToView(v, value));
}

}  // namespace
}  // namespace curvella
