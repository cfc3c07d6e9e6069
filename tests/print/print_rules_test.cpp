/*
 * Checks the arithmetic behind printing and the list of text labels on the preview page, without
 * opening a window. Paper and placement are in twips, while page sizes, scroll offsets and label
 * positions are in pixels, at 15 twips each. The label tests fill a PreviewLabels list through
 * InsertLabel and draw it with BurnLabelsIn on a surface that records its calls.
 */
#include "print/print_rules.h"

#include <gtest/gtest.h>

#include "print/preview_labels.h"
#include "support/recording_surface.h"

namespace curvella {
namespace {

constexpr PaperSize A4{11906, 16838};  // twips

TEST(PrintRules, PreviewPageIsPaperLessMarginAndPortraitSwaps) {
  // True means landscape here, whereas for Oriented and PlacePicture below true means portrait.
  const PagePixels landscape = PreviewPageSize(A4, true);
  EXPECT_EQ(landscape, (PagePixels{989, 660}));  // (16838-2000)/15, (11906-2000)/15
  const PagePixels portrait = PreviewPageSize(A4, false);
  EXPECT_EQ(portrait, (PagePixels{landscape.height, landscape.width}));
  // Paper smaller than the margin would give a negative size, so each side is held at 1 pixel or
  // more.
  EXPECT_EQ(PreviewPageSize({100, 100}, true), (PagePixels{1, 1}));
}

struct PlacementCase {
  const char* name;
  bool portrait;
  // Picture size in twips.
  double w, h;
  Placement expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PlacePictureTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacePictureTest, CentredThenShiftedAlongShortSide) {
  const PlacementCase& c = GetParam();
  // For the portrait case x is (11906 - 6000) / 2 - 283.5 = 2669.5 and y is (16838 - 4000) / 2 =
  // 6419. A picture larger than the paper stays centred and gets negative offsets instead of being
  // moved to the edge.
  EXPECT_EQ(PlacePicture(Oriented(A4, c.portrait), c.w, c.h, c.portrait), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacePictureTest,
    ::testing::Values(
        PlacementCase{"Portrait", true, 6000, 4000, {(11906 - 6000) / 2.0 - 283.5, (16838 - 4000) / 2.0}},
        PlacementCase{"Landscape", false, 6000, 4000, {(16838 - 6000) / 2.0, (11906 - 4000) / 2.0 - 283.5}},
        PlacementCase{"LargerThanPaper", true, 20000, 20000, {(11906 - 20000) / 2.0 - 283.5, (16838 - 20000) / 2.0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintRules, PageCentredAndScrolledEdgeToEdge) {
  // The page is centred when it fits: (1000 - 600) / 2 = 200. When it overhangs by 400, ten scroll
  // steps cover the 200 on either side, so one step moves it by 20, from -200 to -220.
  EXPECT_EQ(PageOffset(1000, 600, 0), 200);
  EXPECT_EQ(PageOffset(1000, 600, 10), 200);  // nothing overhangs
  EXPECT_EQ(PageOffset(600, 1000, 0), -200);
  EXPECT_EQ(PageOffset(600, 1000, -10), 0);    // left edge at the window's
  EXPECT_EQ(PageOffset(600, 1000, 10), -400);  // right edge at the window's
  EXPECT_EQ(PageOffset(600, 1000, 1), -220);
}

TEST(PrintRules, QualityAndOrientationCodes) {
  // The code is the negative of the list index plus one, so index 0 gives -1 and index 3 gives -4.
  EXPECT_EQ(PrintQualityCode(0), -1);
  EXPECT_EQ(PrintQualityCode(3), -4);
  EXPECT_EQ(OrientationCode(true), 1);
  EXPECT_EQ(OrientationCode(false), 2);
}

TEST(PreviewLabels, ElevenPlacesAtInsertionPointOrTopLeftTwelfthRefused) {
  PreviewLabels labels;
  EXPECT_EQ(InsertLabel(labels, {"a"}, PixelPoint{40, 50}), 0);
  EXPECT_EQ(labels[0].x, 40);
  EXPECT_EQ(labels[0].y, 50);
  // Without an insertion point the label goes to (2, 2).
  EXPECT_EQ(InsertLabel(labels, {"b"}, std::nullopt), 1);
  EXPECT_EQ(labels[1].x, 2);
  EXPECT_EQ(labels[1].y, 2);
  for (int i = 2; i < PreviewLabelCount; ++i) EXPECT_EQ(InsertLabel(labels, {"c"}, std::nullopt), i);
  // Kept for comparison: the refused insertion must not overwrite an existing caption.
  const PreviewLabels full = labels;
  EXPECT_EQ(InsertLabel(labels, {"twelfth"}, std::nullopt), std::nullopt);
  for (int i = 0; i < PreviewLabelCount; ++i) EXPECT_EQ(labels[i].caption, full[i].caption);
  labels[4].shown = false;  // deleted: its place is free again
  EXPECT_EQ(InsertLabel(labels, {"again"}, std::nullopt), 4);
}

// A blank label shows nothing yet takes clicks meant for the page.
TEST(PreviewLabels, BlankTextMakesNoLabel) {
  PreviewLabels labels;
  for (const char* blank : {"", " ", "  \t\n "}) {
    EXPECT_TRUE(IsBlankLabelText(blank)) << '"' << blank << '"';
    EXPECT_EQ(InsertLabel(labels, {blank}, PixelPoint{10, 10}), std::nullopt) << '"' << blank << '"';
  }
  // A refused text must not use up a place either, which is why the valid one below gets index 0.
  for (const PreviewLabel& label : labels) EXPECT_FALSE(label.shown);
  EXPECT_FALSE(IsBlankLabelText(" x "));
  EXPECT_EQ(InsertLabel(labels, {" x "}, std::nullopt), 0);
}

TEST(PreviewLabels, MovingLabelCentredOnPointerTopJustBelow) {
  // Half the label's width of 40 is taken from x, giving 80, and y goes one pixel below the
  // pointer, giving 81.
  EXPECT_EQ(MovingLabelPosition(100, 80, 40), (PixelPoint{80, 81}));
}

TEST(PreviewLabels, BurntInShownLabelsInOrderWithTheirFontsEveryTime) {
  PreviewLabels labels;
  const FontSpec big{"Arial", 18, true};
  InsertLabel(labels, {"first", big, MakeColour(255, 0, 0)}, PixelPoint{10, 20});
  InsertLabel(labels, {"hidden"}, std::nullopt);
  InsertLabel(labels, {"third"}, std::nullopt);
  // Hidden after all three insertions, because hiding it earlier would free its place for the
  // third label.
  labels[1].shown = false;
  testing::RecordingSurface page;
  const FontSpec pageFont = page.Font();
  BurnLabelsIn(labels, page);
  // Drawing twice shows that the labels are not used up: each pass records two texts, so the
  // second pass starts at index 2.
  BurnLabelsIn(labels, page);
  const auto texts = page.Of(testing::DrawCall::Text);
  ASSERT_EQ(texts.size(), 4u);
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(texts[2 * pass].text, "first");
    EXPECT_EQ(texts[2 * pass].x1, 10);
    EXPECT_EQ(texts[2 * pass].y1, 20);
    EXPECT_EQ(texts[2 * pass].font, big);
    EXPECT_EQ(texts[2 * pass].colour, MakeColour(255, 0, 0));
    EXPECT_EQ(texts[2 * pass + 1].text, "third");
  }
  // Drawing a label in its own font must not change the font for whatever is drawn on the page
  // next.
  EXPECT_EQ(page.Font(), pageFont);
  EXPECT_TRUE(labels[0].shown);
}

}  // namespace
}  // namespace curvella
