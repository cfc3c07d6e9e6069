/*
 * Checks the rectangle that PreviewNormalRect gives the preview window: four fifths of the free
 * screen area, centred, with whole-number results, and offset by the origin of that area.
 */
#include "print/preview_window_rect.h"

#include <gtest/gtest.h>

namespace curvella {
namespace {

struct ScreenCase {
  const char* name;
  ScreenRect available;
  ScreenRect expected;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class PreviewNormal : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(PreviewNormal, TakesFourFifthsCentred) {
  EXPECT_EQ(PreviewNormalRect(GetParam().available), GetParam().expected);
}

// Rectangles read left, top, width, height, and fractions are dropped: 1024 x 691 gives 819 x 552
// at 102, 69. For the second screen, 1920 + (800 - 640) / 2 = 2000.
INSTANTIATE_TEST_SUITE_P(Screens, PreviewNormal,
                         ::testing::Values(ScreenCase{"Small1024x691", {0, 0, 1024, 691}, {102, 69, 819, 552}},
                                           ScreenCase{
                                               "PanelAboveTheFreePart", {0, 30, 1280, 870}, {128, 117, 1024, 696}},
                                           // A second screen to the right of the first.
                                           ScreenCase{"SecondScreen", {1920, 0, 800, 600}, {2000, 60, 640, 480}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curvella
