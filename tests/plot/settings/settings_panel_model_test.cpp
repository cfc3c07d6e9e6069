/*
 * Tests the panel that edits the styles of the selected slot and of the marked ones.
 * UpdateSettingFrame shows the current slot and turns the view to its dimension; later edits go
 * straight into the records, each slot receiving them in its own 2D or 3D style. Quality is the
 * exception: typed text stays pending until the field loses focus or the frame is saved, and is
 * checked then. Colour marks are reported through a callback.
 */
#include "plot/settings/settings_panel_model.h"

#include <gtest/gtest.h>

#include <map>

#include "support/plot_fixture.h"

namespace curvella {
namespace {

// As in any class, members are built in declaration order, so the panel must follow the fixture
// whose parts it refers to.
class SettingsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps the latest marks per slot, so a test sees what was last reported for each.
    panel.marksChanged = [this](int slot, const ColourMarks& m) { marks[slot] = m; };
    panel.focusQualityText = [this] { ++qualityFocus; };
    // Slots 0 and 1 become curves and slot 2 a surface, which gives the tests both dimensions.
    ASSERT_TRUE(t.CompileBoxes({"y=x", "y=x^2", "z=x*y"}));
  }
  // Changing CurrentEq alone does not refresh the panel; the update call loads the fields and
  // switches the view.
  void Select(int slot) {
    t.equations.CurrentEq = static_cast<std::int16_t>(slot);
    panel.UpdateSettingFrame();
  }

  testing::PlotFixture t;
  std::array<BoxRecord, FormulaBoxCount>& boxes = t.equations.boxes;
  SettingsPanelModel panel{t.plotSlice(), t.prompts};
  std::map<int, ColourMarks> marks;
  int qualityFocus = 0;
};

// Labels, combo length and slider limits depend on the dimension, so returning to slot 0 must
// restore them as well as the view.
TEST_F(SettingsPanelTest, ASurfaceSlotSwitchesThePanelTo3DAndBack) {
  Select(2);
  EXPECT_EQ(panel.fields().SettingLabel, " 3D Draw Setting ");
  EXPECT_EQ(panel.fields().DrawComboCount, 4);
  EXPECT_EQ(panel.fields().QualitySliderMin, 4);
  EXPECT_EQ(panel.fields().QualitySliderMax, 50);
  EXPECT_TRUE(t.view.View3D);
  EXPECT_EQ(panel.fields().QualityText, "10");
  EXPECT_EQ(panel.fields().DrawCombo, DrawPolyLine);
  Select(0);
  EXPECT_EQ(panel.fields().SettingLabel, " 2D Draw Setting ");
  EXPECT_EQ(panel.fields().DrawComboCount, 2);
  EXPECT_EQ(panel.fields().QualitySliderTick, 20);
  EXPECT_FALSE(t.view.View3D);
}

// Displaying a slot is also a write. The record starts with scheme 5 and zero colours, and
// selecting it fills in the scheme's pair, so its second colour becomes blue, 0xFF0000.
TEST_F(SettingsPanelTest, ShowingANamedSchemeWritesItsColoursIntoTheRecord) {
  Select(2);  // slot 2 starts as "Black-Blue" with both colours 0
  EXPECT_EQ(boxes[2].style3D.Color2, 0xFF0000u);
  EXPECT_EQ(panel.fields().ColorBox[1], 0xFF0000u);
  EXPECT_FALSE(marks[2].solid);
  Select(0);
  EXPECT_TRUE(panel.fields().SecondBoxCrossed);
  EXPECT_EQ(marks[0], (ColourMarks{true, DefaultColors[0], 0}));
}

// Choosing a scheme updates the swatches, the record and the reported marks in one step, with no
// save call.
TEST_F(SettingsPanelTest, BlackRedSetsTheSwatchesAndTheHalfMarks) {
  Select(0);
  panel.ColorComboClicked(4);
  EXPECT_EQ(panel.fields().ColorBox[0], 0x000000u);
  EXPECT_EQ(panel.fields().ColorBox[1], 0x0000FFu);
  EXPECT_FALSE(panel.fields().SecondBoxCrossed);
  EXPECT_EQ(boxes[0].style2D.ColorMode, 4);
  EXPECT_EQ(marks[0], (ColourMarks{false, 0x000000, 0x0000FF}));
}

TEST_F(SettingsPanelTest, SwatchClicksSwitchToCustomWhereTheSchemeFixesTheColours) {
  Select(0);
  // A solid style has no second colour, so picking one turns it into custom; the first colour is
  // kept as the start of the new gradient.
  panel.ColorBoxClicked(1, 0x00AA00);
  EXPECT_EQ(panel.fields().ColorCombo, 2);
  EXPECT_EQ(boxes[0].style2D.ColorMode, 2);
  EXPECT_EQ(boxes[0].style2D.Color2, 0x00AA00u);
  EXPECT_EQ(boxes[0].style2D.Color1, DefaultColors[0]);

  Select(1);
  panel.ColorBoxClicked(0, 0x123456);  // solid stays solid
  EXPECT_EQ(boxes[1].style2D.ColorMode, 1);
  EXPECT_EQ(boxes[1].style2D.Color1, 0x123456u);

  Select(2);
  panel.ColorBoxClicked(0, 0x654321);  // a named gradient does not
  EXPECT_EQ(boxes[2].style3D.ColorMode, 2);
  EXPECT_EQ(boxes[2].style3D.Color1, 0x654321u);
  // The second colour is still the blue of the old scheme, because selecting the slot had written
  // it into the record.
  EXPECT_EQ(boxes[2].style3D.Color2, 0xFF0000u);
}

// Slot 0 takes the width in its 2D style and the marked slot 2 in its 3D style. The other style of
// each, and the unmarked slot 1, stay at 1, and writing to a surface must not turn the view to 3D.
TEST_F(SettingsPanelTest, WidthGoesToTheSelectedAndMarkedSlotsEachInItsOwnDimension) {
  Select(0);
  t.equations.boxes[2].marked = true;
  panel.LineComboClicked(3);
  EXPECT_EQ(boxes[0].style2D.DrawWidth, 3);
  EXPECT_EQ(boxes[2].style3D.DrawWidth, 3);
  EXPECT_EQ(boxes[0].style3D.DrawWidth, 1);
  EXPECT_EQ(boxes[2].style2D.DrawWidth, 1);
  EXPECT_EQ(boxes[1].style2D.DrawWidth, 1);
  EXPECT_FALSE(t.view.View3D);  // still the selected slot's dimension
  EXPECT_TRUE(marks.count(2));
}

struct BadQuality {
  const char* name;
  const char* text;
};

void PrintTo(const BadQuality& c, std::ostream* os) { *os << c.name; }

class PanelQualityRefused : public SettingsPanelTest, public ::testing::WithParamInterface<BadQuality> {};

// A refused value must reach neither the selected nor the marked slot. The focus returns to the
// field once, and the quality still counts as changed, so the next save checks it again.
TEST_P(PanelQualityRefused, ShowsTheQualityMessageAndKeepsTheRecord) {
  Select(0);
  t.equations.boxes[2].marked = true;
  panel.QualityTextChanged(GetParam().text);
  EXPECT_FALSE(panel.SaveSettingFrame());
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, "Invalid value for Quality! It should be an integer between 1 to 1000.");
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Entry");
  EXPECT_EQ(boxes[0].style2D.Quality, 100);
  EXPECT_EQ(boxes[2].style3D.Quality, 10);
  EXPECT_EQ(qualityFocus, 1);
  EXPECT_TRUE(panel.QualityChanged());
}

// The rule is stricter than in the draw dialog: a fraction such as 2.5 is refused, not rounded,
// and the limit is 1000.
INSTANTIATE_TEST_SUITE_P(Cases, PanelQualityRefused,
                         ::testing::Values(BadQuality{"Zero", "0"}, BadQuality{"AboveThousand", "1001"},
                                           BadQuality{"Fraction", "2.5"}, BadQuality{"Letters", "abc"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Losing the focus stores 250 in both slots and clears the changed flag. Empty text is accepted as
// 1 without a message, unlike text that is not a number.
TEST_F(SettingsPanelTest, QualityOnLostFocusAndEmptyTextMeansOne) {
  Select(0);
  t.equations.boxes[1].marked = true;
  panel.QualityTextChanged("250");
  EXPECT_EQ(panel.fields().QualitySlider, 250);
  panel.QualityLostFocus();
  EXPECT_EQ(boxes[0].style2D.Quality, 250);
  EXPECT_EQ(boxes[1].style2D.Quality, 250);
  EXPECT_FALSE(panel.QualityChanged());
  panel.QualityTextChanged("");
  panel.QualityLostFocus();
  EXPECT_EQ(boxes[0].style2D.Quality, 1);
  EXPECT_TRUE(t.prompts.messages.empty());
}

// Slot 0 shows a quality of 100 while slot 1 holds 40. Choosing a draw mode must copy that one
// field to the marked slot, or its own quality would be lost.
TEST_F(SettingsPanelTest, UnchangedFieldsAreNotWrittenIntoMarkedSlots) {
  boxes[1].style2D.Quality = 40;
  Select(0);
  t.equations.boxes[1].marked = true;
  panel.DrawComboClicked(DrawPoints);
  EXPECT_EQ(boxes[1].style2D.DrawMode, DrawPoints);
  EXPECT_EQ(boxes[1].style2D.Quality, 40);
}

// The preset also replaces the slot's Black-Blue scheme by mode 3 and stores that scheme's
// colours, black and green.
TEST_F(SettingsPanelTest, RenderNiceOnASurfaceSlot) {
  Select(2);
  panel.QualityCommand(DrawPreset::RenderNice);
  const DrawAtt& rec = boxes[2].style3D;
  EXPECT_EQ(rec.Quality, 20);
  EXPECT_EQ(rec.DrawMode, DrawPolygons);
  EXPECT_EQ(rec.ColorMode, 3);
  EXPECT_EQ(rec.Color1, 0x000000u);
  EXPECT_EQ(rec.Color2, 0x00FF00u);
  EXPECT_EQ(rec.DrawWidth, 1);
  EXPECT_EQ(panel.fields().QualityText, "20");
  EXPECT_EQ(panel.fields().DrawCombo, DrawPolygons);
}

TEST_F(SettingsPanelTest, PresetOnA2DSlotChangesOnlyItsQuality) {
  Select(1);
  // Copied after the selection, so that anything written by showing the slot is not mistaken for
  // an effect of the preset.
  const DrawAtt before = boxes[1].style2D;
  panel.QualityCommand(DrawPreset::WireFrame);
  DrawAtt expected = before;
  // For a curve the preset sets Quality alone; comparing the whole record catches a change to any
  // other field.
  expected.Quality = 25;
  EXPECT_EQ(boxes[1].style2D, expected);
}

TEST_F(SettingsPanelTest, ScanBoxesSetTheCalculationModes) {
  panel.ComplexityCheckClicked(false, true);
  EXPECT_FALSE(t.modes.ScanHorizontally);
  EXPECT_TRUE(t.modes.ScanVertically);
}

}  // namespace
}  // namespace curvella
