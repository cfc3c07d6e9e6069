#include <gtest/gtest.h>

#include <cmath>

#include "view/frame_fixture.h"

namespace curvella {
namespace {

using testing::DrawCall;
using Frame3D = testing::FrameTest;

constexpr Colour Grey = 0xC0C0C0;

// 600 x 400 in 3D: half axes of 160 pixels, 32 pixels per division.
TEST_F(Frame3D, SimpleModelFrame) {
  axis.sizeText[1] = "3";
  const auto framesBefore = view.Frames2D;
  Draw(true);
  const double s = std::sin(45 * 3.14 / 180);
  EXPECT_DOUBLE_EQ(view.HalfAxisY, 160);
  // y and z axes straight through the centre, x diagonally at 45 degrees.
  EXPECT_TRUE(HasLine(140, 200, 460, 200));
  EXPECT_TRUE(HasLine(300, 40, 300, 360));
  EXPECT_TRUE(HasLine(300 + 160 * s, 200 - 160 * s, 300 - 160 * s, 200 + 160 * s));
  // Back wall line at Y = 0 from the top to the bottom of the box.
  const double c = std::cos(45 * 3.14 / 180);
  EXPECT_TRUE(HasLine(300 + 160 * s, 200 - 160 * c - 160, 300 + 160 * s, 200 - 160 * c + 160, Grey));
  const auto grid = LinesIn(Grey);
  EXPECT_EQ(grid.size(), 12u * 4 + 11 * 2);
  for (const auto& line : grid) EXPECT_EQ(line.penWidth, 1);
  // Ticks across the diagonal use the grid width.
  int diagonalTicks = 0;
  for (const auto& line : LinesIn(0)) diagonalTicks += line.penWidth == 3;
  EXPECT_EQ(diagonalTicks, 10);
  EXPECT_TRUE(surface.Of(DrawCall::Text).empty());
  EXPECT_EQ(view.Frames2D, framesBefore) << "a 3D frame keeps the polygon";
  EXPECT_EQ(view.CenterPixelY, 200);
}

TEST_F(Frame3D, RealWorldModelAtNinetyDegrees) {
  t.view.RealWorldAxis = true;
  t.view.ProjAngle = 45;
  axis.sizeText[1] = "2";
  const RulerLayout rulers = Draw(true);
  const double sa = std::sin(45 * 3.14 / 180), ca = std::cos(45 * 3.14 / 180);
  const double c2 = std::cos(45 * 6.28 / 180);
  EXPECT_LT(c2, 0.001);
  EXPECT_TRUE(HasLine(300, 200 - 160 * c2, 300, 200 + 160 * c2));
  EXPECT_TRUE(HasLine(300 + 160 * ca, 200 - 160 * sa, 300 - 160 * ca, 200 + 160 * sa));
  EXPECT_TRUE(HasLine(300 + 160 * ca, 200 + 160 * sa, 300 - 160 * ca, 200 - 160 * sa));
  const auto grid = LinesIn(Grey);
  EXPECT_EQ(grid.size(), 11u * 2 + 11 * 4);
  for (const auto& line : grid) EXPECT_EQ(line.penWidth, 2);
  EXPECT_EQ(LinesIn(0).size(), 3u + 6 * 5);
  EXPECT_EQ(rulers.horizontalTickFrequency, 200);
}

TEST_F(Frame3D, HiddenAxesKeepTheirTicks) {
  axis.showAxis = false;
  axis.showGrid = false;
  Draw(true);
  EXPECT_FALSE(HasLine(140, 200, 460, 200));
  EXPECT_EQ(LinesIn(0).size(), 4u * 5 + 2 * 5);
  EXPECT_TRUE(LinesIn(Grey).empty());
}

}  // namespace
}  // namespace curvella
