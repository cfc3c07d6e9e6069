/*
 * Checks the 2D axis frame that InitAxisParam paints on a recording surface, by comparing the
 * recorded lines, texts, colours and pen widths with pixel positions worked out by hand. The tests
 * change the shared axis or view settings, draw, and then search the recorded calls. On the 600 x
 * 400 surface the half axis in y is 200 - 32 = 168 pixels, so 5 divisions give 33.6 pixels each,
 * and 8 of these, 268.8 pixels, fit on each side in x.
 */
#include <gtest/gtest.h>

#include "view/frame_fixture.h"

namespace curvella {
namespace {

using testing::DrawCall;
using Frame2D = testing::FrameTest;

// The default grid colour, which lets LinesIn separate the grid from the black axes and ticks.
constexpr Colour Grey = 0xC0C0C0;

TEST_F(Frame2D, DefaultFrameOnTheSheet) {
  // A width set by the caller, so that the check at the end can tell that the frame puts it back.
  surface.SetPenWidth(3);
  const auto framesBefore = view.Frames2D;
  // Zero sizes make InitAxisParam take the surface's own size and write it back through these
  // references.
  float height = 0, width = 0;
  InitAxisParam(t.viewSlice(), surface, false, height, width);
  EXPECT_EQ(width, 600);
  EXPECT_EQ(height, 400);

  ASSERT_EQ(surface.calls.front().kind, DrawCall::Clear);
  EXPECT_EQ(surface.calls.front().colour, 0xFFFFFFu);
  // Axes across the whole room, crossing at the centre.
  EXPECT_TRUE(HasLine(31.2, 200, 568.8, 200));
  EXPECT_TRUE(HasLine(300, 32, 300, 368));
  // Right arrow: shaft and a barb; "x" beyond it, "y" above the top arrow.
  EXPECT_TRUE(HasLine(568.8, 200, 584, 200));
  EXPECT_TRUE(HasLine(576.4, 203.8, 584, 200));
  ASSERT_NE(FindText("x"), nullptr);
  // The arrow shaft ends 15.2 pixels past the axis and the label stands 3.8 pixels further on. Its
  // y of 193.5 is 200 less half the 13-pixel text height.
  EXPECT_NEAR(FindText("x")->x1, 568.8 + 3.8 + 15.2, 1e-3);
  EXPECT_NEAR(FindText("x")->y1, 193.5, 1e-3);
  EXPECT_NEAR(FindText("y")->y1, 32 - 13 - 3.8 - 15.2, 1e-3);
  // The first tick right of the centre and its grid line.
  EXPECT_TRUE(HasLine(333.6, 201.9, 333.6, 198.07));
  EXPECT_TRUE(HasLine(333.6, 368, 333.6, 32, Grey));
  // Eight vertical lines on each side of the centre and five horizontal ones above and below it;
  // the centre lines are not counted among them.
  EXPECT_EQ(LinesIn(Grey).size(), 16u + 10u);

  // After the two labels the numbers run outward from the centre in plus and minus pairs, 8 along
  // x and then 5 along y.
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"y", "x",  "1", "-1", "2", "-2", "3", "-3", "4", "-4", "5", "-5", "6", "-6",
                                      "7", "-7", "8", "-8", "1", "-1", "2", "-2", "3", "-3", "4", "-4", "5", "-5"}));
  // FindText returns the first match, which is the x number; 3.5 is half the width of one digit.
  const DrawCall* one = FindText("1");
  EXPECT_NEAR(one->x1, 333.6 - 3.5, 1e-3);
  EXPECT_NEAR(one->y1, 200 + 1.9 + 3.8, 1e-3);

  EXPECT_EQ(view.CenterPixelX, 300);
  EXPECT_EQ(view.CenterPixelY, 200);
  EXPECT_EQ(surface.PenWidth(), 3);
  EXPECT_EQ(view.Frames2D, framesBefore + 1) << "a 2D frame empties the polygon";
  // The x range follows the 8 divisions that fit, not the 5 that are set.
  EXPECT_EQ(t.view.PlotRange.XMax, 8);
}

TEST_F(Frame2D, LogicalSizeKeepsTheCallersCentre) {
  // A size passed in replaces the surface's, and the centre must then be set beforehand. Here 200
  // / 2 - 32 = 68 pixels for 5 divisions gives 13.6 each, and 8 of them make 108.8.
  t.view.CenterPixelX = 150, t.view.CenterPixelY = 100;
  float height = 200, width = 300;
  InitAxisParam(t.viewSlice(), surface, false, height, width);
  EXPECT_EQ(width, 300);
  EXPECT_DOUBLE_EQ(view.HalfAxisY, 68);
  EXPECT_TRUE(HasLine(150 - 108.8, 100, 150 + 108.8, 100));
  EXPECT_EQ(view.CenterPixelX, 150);
}

TEST_F(Frame2D, OriginOutsideTheViewMovesTheAxisToTheNearerEdge) {
  // The view spans 92 to 108 in x, so zero lies to its left and the y axis moves to the left edge,
  // at 92. The first number is one division in: 93 at 31.2 + 33.6, less 7 for half its two digits.
  axis.centerX = "100";
  Draw();
  EXPECT_TRUE(HasLine(31.2, 32, 31.2, 368));
  for (const auto& line : LinesIn(0)) {
    if (line.x1 == line.x2) {
      EXPECT_GE(line.x1, 31.2 - 1e-3) << "no tick left of the axis";
    }
  }
  ASSERT_NE(FindText("93"), nullptr);
  EXPECT_NEAR(FindText("93")->x1, 31.2 + 33.6 - 7, 1e-3);
  EXPECT_NE(FindText("108"), nullptr);
  EXPECT_EQ(FindText("92"), nullptr);
  EXPECT_EQ(view.CenterPixelX, 300);
}

TEST_F(Frame2D, AxesKeptInTheCentreCountFromTheViewCentre) {
  axis.keepAxisCenter = true;
  // Numbers run from 92 to 108 in x and 45 to 55 in y. Unlike in the test above, 92 is numbered,
  // since the axis is not standing there.
  axis.centerX = "100", axis.centerY = "50";
  Draw();
  EXPECT_TRUE(HasLine(300, 32, 300, 368));
  EXPECT_NE(FindText("101"), nullptr);
  EXPECT_NE(FindText("92"), nullptr);
  EXPECT_NE(FindText("55"), nullptr);
  EXPECT_NE(FindText("45"), nullptr);
}

TEST_F(Frame2D, LowestNumberGivesWayToTheFirstXNumberOnSmallDivisions) {
  // x divisions of 20 px with one-digit numbers, so every tick is numbered.
  axis.keepAxisCenter = true, axis.sameLengthAxes = true, axis.sameDivisions = false;
  axis.centerX = "9";
  // Both half axes are 168 pixels: 168 / 8.4 = 20 per x division, and 168 / 14 = 12 or 168 / 12 =
  // 14 per y division, against a text height of 13. The x numbers stay above zero around 9, so -1
  // and -2 can come only from the y axis.
  axis.scaleText[1] = "8.4";
  for (const auto& [yDivs, crowded] : {std::pair{"14", true}, std::pair{"12", false}}) {
    axis.scaleText[2] = yDivs;
    // Calls pile up from draw to draw, so numbers of the previous round would still be found.
    surface.calls.clear();
    Draw();
    EXPECT_EQ(FindText("-1") == nullptr, crowded) << yDivs;
    EXPECT_NE(FindText("-2"), nullptr);
    EXPECT_NE(FindText("1"), nullptr);
    EXPECT_NE(FindText("10"), nullptr);
  }
}

TEST_F(Frame2D, PiAxisLabelsInMultiplesOfPi) {
  axis.piXAxis = true;
  axis.scaleText[5] = "3.14159265358979";
  // The unit text was written directly, so it has to be read into axis.unit before drawing.
  ReadUnits(axis);
  Draw();
  const auto texts = Texts();
  for (const char* label : {"1\u03C0", "-1\u03C0", "8\u03C0", "-8\u03C0"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  EXPECT_EQ(FindText("9\u03C0"), nullptr);
  EXPECT_NE(FindText("5"), nullptr) << "y numbers stay plain";
  EXPECT_EQ(FindText("x")->font, axis.font);
}

TEST_F(Frame2D, HiddenAxisKeepsTicksAndGrid) {
  // Set directly, the flag hides the axis lines alone; the setup dialog's check box also clears
  // the ticks.
  axis.showAxis = false;
  Draw();
  EXPECT_FALSE(HasLine(31.2, 200, 568.8, 200));
  EXPECT_TRUE(HasLine(333.6, 201.9, 333.6, 198.07));
  EXPECT_FALSE(LinesIn(Grey).empty());
}

TEST_F(Frame2D, DivisionsTooSmallToStepEndTheDrawing) {
  // The shared division count leaves a step of 168 / 1e9 pixels. Drawing ends after the labels,
  // yet pen width and centre must still be put back.
  axis.scaleText[0] = "1e9";
  surface.SetPenWidth(2);
  Draw();
  EXPECT_TRUE(surface.Of(DrawCall::Text).size() == 2u);  // the labels only
  EXPECT_EQ(surface.PenWidth(), 2);
  EXPECT_EQ(view.CenterPixelX, 300);
}

TEST_F(Frame2D, WidthsAndColoursFromTheSettings) {
  axis.sizeText = {"3", "2", "10"};
  // In order: axes and ticks, text, grid, sheet.
  axis.colour = {0x0000FF, 0x00FF00, 0xFF0000, 0x101010};
  Draw();
  EXPECT_EQ(surface.calls.front().colour, 0x101010u);
  for (const auto& line : LinesIn(0x0000FF)) EXPECT_EQ(line.penWidth, 3);
  for (const auto& line : LinesIn(0xFF0000)) EXPECT_EQ(line.penWidth, 2);
  // With pen width 3 a tick reaches 3.8 pixels to each side, against 1.9 with the default
  // settings.
  EXPECT_TRUE(HasLine(333.6, 203.8, 333.6, 196.17, 0x0000FF));
  for (const auto& text : surface.Of(DrawCall::Text)) EXPECT_EQ(text.colour, 0x00FF00u);
}

}  // namespace
}  // namespace curvella
