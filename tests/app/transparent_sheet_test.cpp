#include "app/transparent_sheet.h"

#include <gtest/gtest.h>

#include "support/recording_surface.h"

namespace curvella {
namespace {

using testing::DrawCall;
using testing::RecordingSurface;

// Nothing reaches the target before PaintOnto, and a clear takes back all
// persistent drawing before it: a frame drawn twice shows once.
TEST(TransparentSheet, AClearTakesBackWhatItCovers) {
  RecordingSurface target;
  TransparentSheet sheet(target);
  sheet.Line(0, 0, 10, 10, 0x0000FF);
  sheet.Clear(0xFFFFFF);
  sheet.SetPenWidth(3);
  sheet.Dot(1, 2, 0x00FF00);
  sheet.Polygon({{0, 0}, {5, 0}, {5, 5}}, true, 0x123456, 0);
  EXPECT_TRUE(target.calls.empty());
  sheet.PaintOnto();
  ASSERT_EQ(target.calls.size(), 2u);
  EXPECT_EQ(target.calls[0].kind, DrawCall::Dot);
  EXPECT_EQ(target.calls[0].penWidth, 3);
  EXPECT_EQ(target.calls[1].kind, DrawCall::Polygon);
  EXPECT_EQ(target.calls[1].colour, 0x123456u);
  EXPECT_TRUE(target.Of(DrawCall::Clear).empty());
}

// Each step is painted in the pen, font and layer it was drawn with; the
// overlay is cleared on its own.
TEST(TransparentSheet, KeepsPenFontAndLayerOfEachStep) {
  RecordingSurface target;
  TransparentSheet sheet(target);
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
  sheet.PaintOnto();
  ASSERT_EQ(target.calls.size(), 2u);
  EXPECT_EQ(target.calls[0].kind, DrawCall::Dot);
  EXPECT_EQ(target.calls[0].layer, Layer::Overlay);
  EXPECT_EQ(target.calls[1].text, "last");
  EXPECT_EQ(target.calls[1].penWidth, 2);
  EXPECT_EQ(target.calls[1].font, FontSpec{});
  EXPECT_EQ(target.CurrentLayer(), Layer::Persistent);

  RecordingSurface fonts;
  TransparentSheet again(fonts);
  again.SetFont(big);
  again.Text(0, 0, "big", 0);
  again.SetFont(FontSpec{});
  again.Text(0, 0, "small", 0);
  again.PaintOnto();
  ASSERT_EQ(fonts.calls.size(), 2u);
  EXPECT_EQ(fonts.calls[0].font, big);
  EXPECT_EQ(fonts.calls[1].font, FontSpec{});
}

}  // namespace
}  // namespace curvella
