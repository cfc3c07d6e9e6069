/*
 * Exercises the draw dialog's model from loading a style record to storing it again. Load copies
 * the record of the current slot and dimension into the fields, edits and presets change those
 * fields, and Ok validates them and writes the record, hides the dialog and refreshes the panel. A
 * refused resolution leaves the record and the open dialog as they were.
 */
#include "plot/settings/draw_setup_model.h"

#include <gtest/gtest.h>

#include "plot/settings/style_schemes.h"
#include "support/plot_fixture.h"

namespace curvella {
namespace {

// The tests never select a slot, so the model works on box 0. Members are initialised in the order
// they are declared, so the fixture has to stand before the reference and the model that are built
// from it.
class DrawSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counts the refreshes, since Ok has to tell the settings panel that the record it displays
    // may have changed.
    setup.panelRefresh = [this] { ++panelRefreshes; };
  }
  testing::PlotFixture t;
  std::array<BoxRecord, FormulaBoxCount>& boxes = t.equations.boxes;
  DrawSetupModel setup{t.plotSlice()};
  int panelRefreshes = 0;

  // OK as the dialog presses it: a refused value shows its fault.
  bool Ok() {
    Faults faults;
    const bool stored = setup.Ok(faults);
    ShowFaults(t.prompts, faults);
    return stored;
  }
};

struct ResolutionCase {
  const char* name;
  const char* text;
  const char* message;  // null: accepted
  // Read for accepted texts alone; the refused cases carry 0 as filler.
  int stored;
};

void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.name; }

class DrawSetupResolution : public DrawSetupTest, public ::testing::WithParamInterface<ResolutionCase> {};

// Load must come before the text is changed, as it fills the fields from the record and would
// replace the typed value.
TEST_P(DrawSetupResolution, OkChecksTheResolution) {
  setup.Load();
  setup.setVisible(true);
  setup.QualityTextChanged(GetParam().text);
  const bool ok = Ok();
  if (GetParam().message == nullptr) {
    EXPECT_TRUE(ok);
    EXPECT_TRUE(t.prompts.messages.empty());
    EXPECT_EQ(boxes[0].style2D.Quality, GetParam().stored);
    EXPECT_FALSE(setup.visible());
    EXPECT_EQ(panelRefreshes, 1);
    return;
  }
  EXPECT_FALSE(ok);
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, GetParam().message);
  EXPECT_EQ(t.prompts.messages[0].title, "Bad Value");
  EXPECT_EQ(t.prompts.messages[0].icon, PromptIcon::Error);
  // The default of 100 must survive a refusal.
  EXPECT_EQ(boxes[0].style2D.Quality, 100);
  EXPECT_TRUE(setup.visible());
}

// The text is rounded before the range check: 0.4 becomes 0 and is refused, 0.6 becomes 1 and
// passes, and 2.5 goes to the even 2. The upper limit is 32767, the largest value of a signed
// 16-bit Quality.
INSTANTIATE_TEST_SUITE_P(Cases, DrawSetupResolution,
                         ::testing::Values(ResolutionCase{"Zero", "0", ResolutionNotPositiveText, 0},
                                           ResolutionCase{"RoundsToZero", "0.4", ResolutionNotPositiveText, 0},
                                           ResolutionCase{"Negative", "-3", ResolutionNotPositiveText, 0},
                                           ResolutionCase{"Letters", "fine", ResolutionNotPositiveText, 0},
                                           ResolutionCase{"AboveSixteenBits", "32768", ResolutionTooLargeText, 0},
                                           ResolutionCase{"LargestQuality", "32767", nullptr, 32767},
                                           ResolutionCase{"RoundsUpToOne", "0.6", nullptr, 1},
                                           ResolutionCase{"HalfToEven", "2.5", nullptr, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fresh 2D record is solid, so its second colour has no use and that box is shown crossed out.
TEST_F(DrawSetupTest, LoadsA2DRecordWithoutSurfaceChoices) {
  setup.Load();
  const auto& f = setup.fields();
  EXPECT_FALSE(f.Mode3D);
  EXPECT_FALSE(f.SurfaceChoices);
  EXPECT_EQ(f.QualitySliderMax, 100);
  EXPECT_EQ(f.QualityText, "100");
  EXPECT_TRUE(f.Solid);
  EXPECT_TRUE(f.SecondBoxCrossed);
  EXPECT_EQ(f.DrawModes, DrawLines);
  EXPECT_EQ(f.GradAxis, 1);
  EXPECT_EQ(f.ColorBox[0], DefaultColors[0]);
}

// The mode option changes the shared view at once, without waiting for Ok, and refills the fields
// from the 3D record, so the slider range, colours and gradient axis all change together.
TEST_F(DrawSetupTest, ModeOptionSwitchesTheViewAndShowsThe3DRecord) {
  setup.Load();
  setup.ModeClicked(true);
  EXPECT_TRUE(t.view.View3D);
  const auto& f = setup.fields();
  EXPECT_TRUE(f.SurfaceChoices);
  EXPECT_EQ(f.QualitySliderMax, 30);
  EXPECT_FALSE(f.Solid);
  EXPECT_EQ(f.ColorCombo, 3);  // slot 0: Black-Green
  EXPECT_EQ(f.ColorBox[1], 0x00FF00u);
  EXPECT_EQ(f.GradAxis, 2);
  EXPECT_EQ(f.DrawModes, DrawPolyLine);
}

// Custom has no colours of its own to look up, so the record is their sole source and neither Load
// nor Ok may overwrite them.
TEST_F(DrawSetupTest, ACustomRecordKeepsBothColoursThroughLoadAndOk) {
  DrawAtt& rec = boxes[0].style2D;
  rec.ColorMode = 2;
  rec.Color1 = 0x111111;
  rec.Color2 = 0x222222;
  setup.Load();
  EXPECT_FALSE(setup.fields().Solid);
  ASSERT_TRUE(Ok());
  EXPECT_EQ(rec.Color1, 0x111111u);
  EXPECT_EQ(rec.Color2, 0x222222u);
  EXPECT_EQ(rec.ColorMode, 2);
}

// Mode 1 is solid and 2 is custom. Leaving solid through the gradual option has no named scheme to
// go to, hence custom; combo entry 8 is a named one and brings its own second colour.
TEST_F(DrawSetupTest, GradualFromSolidPicksCustomAndSolidCrossesTheSecondBox) {
  setup.Load();
  setup.GradualClicked();
  EXPECT_EQ(setup.fields().ColorCombo, 2);
  EXPECT_FALSE(setup.fields().SecondBoxCrossed);
  setup.ColorComboChanged(1);
  EXPECT_TRUE(setup.fields().Solid);
  EXPECT_TRUE(setup.fields().SecondBoxCrossed);
  setup.ColorComboChanged(8);
  EXPECT_FALSE(setup.fields().Solid);
  EXPECT_EQ(setup.fields().ColorBox[1], 0xFF0080u);
}

TEST_F(DrawSetupTest, WireFrameIn3DStoresAWhiteSolidMesh) {
  // The view has to be 3D before Load, because it decides which of the box's two records is
  // edited.
  t.view.View3D = true;
  setup.Load();
  // The preset replaces the slot's Black-Green gradient by solid white; the gradient axis keeps
  // its 3D default of 2.
  setup.ApplyPreset(DrawPreset::WireFrame);
  ASSERT_TRUE(Ok());
  const DrawAtt& rec = boxes[0].style3D;
  EXPECT_EQ(rec.Quality, 10);
  EXPECT_EQ(rec.DrawMode, DrawPolyLine);
  EXPECT_EQ(rec.ColorMode, 1);
  EXPECT_EQ(rec.Color1, 0xFFFFFFu);
  EXPECT_EQ(rec.GradAxis, 2);
}

// The slider stops at its maximum of 100 although a text of 400 is allowed. Text that is not a
// number leaves the slider where it was.
TEST_F(DrawSetupTest, SliderAndTextFollowEachOther) {
  setup.Load();
  setup.QualitySliderChanged(42);
  EXPECT_EQ(setup.fields().QualityText, "42");
  setup.QualityTextChanged("400");
  EXPECT_EQ(setup.fields().QualitySlider, 100);
  setup.QualityTextChanged("x");
  EXPECT_EQ(setup.fields().QualitySlider, 100);
}

}  // namespace
}  // namespace curvella
