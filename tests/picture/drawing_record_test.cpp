#include "picture/drawing_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/recording_surface.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::RecordingSurface;

// Nothing reaches the target before PaintOnto, and a clear takes back all
// persistent drawing before it: a frame drawn twice shows once.
TEST(DrawingRecord, AClearTakesBackWhatItCovers) {
  RecordingSurface target;
  DrawingRecord sheet(target, Clearing::LeavesNothing);
  sheet.Line(0, 0, 10, 10, 0x0000FF);
  sheet.Clear(0xFFFFFF);
  sheet.SetPenWidth(3);
  sheet.Dot(1, 2, 0x00FF00);
  sheet.Polygon({{0, 0}, {5, 0}, {5, 5}}, true, 0x123456, 0);
  EXPECT_TRUE(target.calls.empty());
  sheet.PaintOnto(target);
  ASSERT_EQ(target.calls.size(), 2u);
  EXPECT_EQ(target.calls[0].kind, DrawCall::Dot);
  EXPECT_EQ(target.calls[0].penWidth, 3);
  EXPECT_EQ(target.calls[1].kind, DrawCall::Polygon);
  EXPECT_EQ(target.calls[1].colour, 0x123456u);
  EXPECT_TRUE(target.Of(DrawCall::Clear).empty());
}

// Each step is painted in the pen, font and layer it was drawn with; the
// overlay is cleared on its own.
TEST(DrawingRecord, KeepsPenFontAndLayerOfEachStep) {
  RecordingSurface target;
  DrawingRecord sheet(target, Clearing::LeavesNothing);
  FontSpec big;
  big.size = 16.5;
  sheet.SetFont(big);
  EXPECT_EQ(sheet.MeasureText("ab").width, 28);  // measured in the font set
  sheet.Text(1, 1, "big", 0);
  sheet.SetFont(FontSpec{});
  sheet.SetPenWidth(2);
  sheet.Text(2, 2, "small", 0);
  sheet.SetLayer(Layer::Overlay);
  sheet.Line(0, 0, 1, 1, 0);
  sheet.ClearOverlay();
  sheet.Dot(3, 3, 0);
  sheet.SetLayer(Layer::Persistent);
  sheet.Clear(0);  // the overlay stays through a clear of the sheet
  EXPECT_EQ(sheet.CurrentLayer(), Layer::Persistent);
  sheet.Text(4, 4, "last", 0);
  sheet.PaintOnto(target);
  ASSERT_EQ(target.calls.size(), 2u);
  EXPECT_EQ(target.calls[0].kind, DrawCall::Dot);
  EXPECT_EQ(target.calls[0].layer, Layer::Overlay);
  EXPECT_EQ(target.calls[1].text, "last");
  EXPECT_EQ(target.calls[1].penWidth, 2);
  EXPECT_EQ(target.calls[1].font, FontSpec{});
  EXPECT_EQ(target.CurrentLayer(), Layer::Persistent);

  RecordingSurface fonts;
  DrawingRecord again(fonts, Clearing::LeavesNothing);
  again.SetFont(big);
  again.Text(0, 0, "big", 0);
  again.SetFont(FontSpec{});
  again.Text(0, 0, "small", 0);
  again.PaintOnto(fonts);
  ASSERT_EQ(fonts.calls.size(), 2u);
  EXPECT_EQ(fonts.calls[0].font, big);
  EXPECT_EQ(fonts.calls[1].font, FontSpec{});
}

// On an opaque sheet a clear paints its colour and is kept; a band is
// given the persistent steps that may reach its rows, a step whose rows
// cannot be known (not a number) every band.
TEST(DrawingRecord, BandsGetTheStepsThatReachThem) {
  RecordingSurface target;
  DrawingRecord sheet(target, Clearing::Paints);
  sheet.Line(0, 0, 10, 10, 1);
  sheet.Clear(0xFFFFFF);
  sheet.Line(0, 50, 10, 52, 2);
  sheet.Text(0, 100, "t", 3);
  sheet.Dot(5, std::nan(""), 4);
  sheet.SetLayer(Layer::Overlay);
  sheet.Dot(1, 45, 5);
  EXPECT_TRUE(target.calls.empty());
  EXPECT_TRUE(sheet.DrawsOnOverlay());

  RecordingSurface whole;
  sheet.PaintOnto(whole);
  ASSERT_EQ(whole.calls.size(), 5u);
  EXPECT_EQ(whole.calls[0].kind, DrawCall::Clear);
  EXPECT_EQ(whole.calls[4].layer, Layer::Overlay);

  const auto colours = [&](int top, int end) {
    RecordingSurface band;
    sheet.PaintRows(band, top, end);
    std::vector<Colour> painted;
    for (const DrawCall& c : band.calls) painted.push_back(c.colour);
    return painted;
  };
  EXPECT_EQ(colours(40, 60), (std::vector<Colour>{0xFFFFFF, 2, 4}));
  EXPECT_EQ(colours(0, 10), (std::vector<Colour>{0xFFFFFF, 4}));
  EXPECT_EQ(colours(98, 99), (std::vector<Colour>{0xFFFFFF, 3, 4}));
  EXPECT_EQ(colours(-1000, 1000).size(), 4u);
}

}  // namespace
}  // namespace curvella
