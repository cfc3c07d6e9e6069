/*
 * Drives the model of the axis setup dialog without a window and reads the outcome from the shared
 * axis settings, the view state, the snapshot list and counts of redraws. Divisions, units and
 * ranges are tied together: the width of a range is 2 x divisions x unit. An edit to one therefore
 * makes the model recompute another, chosen by its keep options. Edits act on the live settings at
 * once; Ok checks them and takes a new snapshot, while Cancel loads the last snapshot back.
 */
#include "view/axis_setup_model.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "support/recording_surface.h"
#include "support/view_fixture.h"

namespace curvella {
namespace {

// Starts each test with a loaded, visible dialog, one preview draw already counted, and an x range
// of -8 to 8.
class AxisSetupModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The preview and the callbacks have to be in place before Load and setVisible, or the first
    // preview draw would not be counted.
    model.preview = &preview;
    model.previewDrawn = [this] { ++previewDraws; };
    model.redrawBothAreas = [this] { ++mainRedraws; };
    model.Load();
    model.setVisible(true);
  }

  // Only for text known to hold a number, since the result is dereferenced without a check.
  double Number(const std::string& text) { return *ReadStrict(text); }

  // Declared before axis and model because both refer into it; the model is also destroyed before
  // it.
  testing::ViewFixture t;
  AxisSettings& axis = t.axis;
  testing::RecordingSurface preview{300, 200};
  AxisSetupModel model{t.viewSlice()};
  int previewDraws = 0;
  int mainRedraws = 0;
};

TEST_F(AxisSetupModelTest, LoadingPutsTheWholeDivisionCountIntoTheXRange) {
  // 300 x 200 preview with 13-pixel text: HalfAxisY = 68, HalfAxisX before
  // cutting 121.8, d = 13.6, n = 8.
  EXPECT_EQ(axis.rangeText[0], "-8");
  // 121.8 / 13.6 is about 8.96, and only the 8 whole divisions count.
  EXPECT_EQ(axis.rangeText[1], "8");
  EXPECT_EQ(previewDraws, 1);
  EXPECT_EQ(std::get<std::string>(t.axisAtt[0]), "5");
  // Loading takes the first-load snapshot, which has no range entries yet.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(t.axisAtt[30]));
}

TEST_F(AxisSetupModelTest, PiAxisKeepingTheRangeRecomputesXDivsAndGivesTheUnitBack) {
  model.SetCheck(AxisCheck::SameUnits, false);
  // A unit other than the default 1, so that the last check shows the earlier unit coming back and
  // not a default.
  model.SetDiv(5, "2");
  model.SetDiv(6, "3");
  model.SetCheck(AxisCheck::PiXAxis, true);
  EXPECT_EQ(axis.scaleText[5], "3.14159265358979");
  // The range stays 16 wide, so with pi as unit there are 16 / pi / 2, about 2.55, divisions on
  // each side.
  EXPECT_DOUBLE_EQ(Number(axis.scaleText[1]), 16 / 3.14159265358979 / 2);
  model.SetCheck(AxisCheck::PiXAxis, false);
  EXPECT_EQ(axis.scaleText[5], "2");
}

TEST_F(AxisSetupModelTest, AllDivsTenCopiesToEveryAxisAndKeepsTheRange) {
  model.SetDiv(0, "10");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(axis.scaleText[i], "10");
    EXPECT_EQ(model.fields().slider[i], 10);
  }
  EXPECT_EQ(axis.scaleText[5], "0.8");  // 16 / 10 / 2
  // The y and z ranges are 10 wide: 10 / 10 / 2 = 0.5.
  EXPECT_EQ(axis.scaleText[6], "0.5");
  EXPECT_EQ(axis.scaleText[7], "0.5");
  EXPECT_EQ(axis.rangeText[0], "-8");
}

TEST_F(AxisSetupModelTest, KeepingUnitsOnTheDivTabRecomputesTheRange) {
  // With this option off, a new division count changes the range and leaves the unit alone.
  model.SetOption(&AxisSetupModel::Fields::divisionsKeepRange, false);
  model.SetCheck(AxisCheck::SameDivisions, false);
  model.SetCenter(1, "2");
  model.SetDiv(2, "4");
  // Centre 2 with 4 divisions of unit 1 on each side: 2 - 4 = -2 and 2 + 4 = 6.
  EXPECT_EQ(axis.rangeText[2], "-2");
  EXPECT_EQ(axis.rangeText[3], "6");
  EXPECT_EQ(axis.scaleText[6], "1");
}

TEST_F(AxisSetupModelTest, TypedRangeWithKeepDivisionsMovesTheCentreAndChangesTheUnit) {
  model.SetRangeText(0, "-10");
  model.SetRangeText(1, "30");
  // The centre is the middle of the typed range, (-10 + 30) / 2 = 10, and half its width is 20.
  // The x axis now has its own unit, so the shared settings are switched off.
  EXPECT_EQ(axis.centerX, "10");
  EXPECT_FALSE(axis.sameDivisions);
  EXPECT_FALSE(axis.sameUnits);
  EXPECT_EQ(axis.scaleText[5], "4");  // 20 / 5
  EXPECT_EQ(axis.scaleText[1], "5");
  EXPECT_EQ(model.CenterLabelText(), "Center = (10,0,0)");
}

TEST_F(AxisSetupModelTest, TypedRangeWithKeepUnitsChangesTheDivisions) {
  model.SetOption(&AxisSetupModel::Fields::rangeKeepsDivisions, false);
  // One edit is enough: with the lower end still at -5 the centre is 5 and the half width 10,
  // which at unit 1 makes 10 divisions.
  model.SetRangeText(3, "15");
  EXPECT_EQ(axis.centerY, "5");
  EXPECT_EQ(axis.scaleText[2], "10");
  EXPECT_TRUE(axis.sameUnits);
}

TEST_F(AxisSetupModelTest, RangeFieldsOfAHiddenDialogOrWithoutNumbersChangeNothingElse) {
  model.SetRangeText(0, "abc");
  EXPECT_EQ(axis.centerX, "0");
  model.setVisible(false);
  // A hidden dialog takes the text without working out a centre or clearing the shared settings.
  model.SetRangeText(0, "-20");
  EXPECT_EQ(axis.centerX, "0");
  EXPECT_TRUE(axis.sameDivisions);
}

TEST_F(AxisSetupModelTest, ClearingShowAxisClearsItsFourBoxesAndTickingDoesNotBringThemBack) {
  model.SetCheck(AxisCheck::ShowAxis, false);
  for (AxisCheck c : {AxisCheck::ShowXYLabels, AxisCheck::ShowArrows, AxisCheck::ShowTicks, AxisCheck::ShowTickNumbers})
    EXPECT_FALSE(model.Check(c));
  EXPECT_TRUE(axis.showGrid);
  // The four flags are not remembered for ticking again; Cancel can restore them, as it loads a
  // whole snapshot.
  model.SetCheck(AxisCheck::ShowAxis, true);
  EXPECT_FALSE(axis.showTicks);
}

TEST_F(AxisSetupModelTest, SliderWritesItsFieldAndAllDivsMovesTheOthers) {
  // Index 0 is the count for all axes, 1 to 3 are x, y and z, and 5 to 7 are their units. Sliders
  // use the same indices as scaleText.
  model.MoveSlider(0, 7);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(axis.scaleText[i], "7");
    EXPECT_EQ(model.fields().slider[i], 7);
  }
  model.SetDiv(5, "0.5");  // outside the unit slider: it stays
  EXPECT_EQ(model.fields().slider[5], 1);
}

TEST_F(AxisSetupModelTest, PreviewFollowsEditsOnlyWhileVisible) {
  const int before = previewDraws;
  model.SetAxisColor(3, 0x123456);
  EXPECT_EQ(previewDraws, before + 1);
  model.setVisible(false);
  model.SetSizeCombo(0, "3");
  EXPECT_EQ(previewDraws, before + 1);
}

TEST_F(AxisSetupModelTest, DefaultOnTheAppearTabBringsBackEveryDefault) {
  model.SetCheck(AxisCheck::ShowGrid, false);
  model.SetAxisColor(2, 0x0000FF);
  // Changed from another tab's field, to show that Default on this tab is not limited to its own
  // fields.
  model.SetDiv(0, "9");
  model.SetAxisFont(FontSpec{"DejaVu Serif", 12});
  model.SelectTab(AxisSetupTab::Appear);
  model.Default();
  // The expected state differs from fresh settings only in the x range, which is worked out from
  // the preview size.
  AxisSettings defaults;
  defaults.rangeText[0] = "-8";  // init() fills the x range again
  defaults.rangeText[1] = "8";
  EXPECT_EQ(axis.scaleText, defaults.scaleText);
  EXPECT_EQ(axis.colour, defaults.colour);
  EXPECT_EQ(axis.rangeText, defaults.rangeText);
  EXPECT_EQ(axis.font, defaults.font);
  EXPECT_TRUE(axis.showGrid);
  EXPECT_EQ(model.fields().tab, AxisSetupTab::Appear);
}

// One entry that Ok must refuse, and the field it goes into.
struct BadOk {
  const char* name;
  int divIndex;  // -1: the centre field
  const char* text;
};

// Makes GoogleTest print the case by name; it is found through the namespace of BadOk, so it must
// stay beside it.
void PrintTo(const BadOk& c, std::ostream* os) { *os << c.name; }

class AxisSetupOkRefused : public AxisSetupModelTest, public ::testing::WithParamInterface<BadOk> {};

TEST_P(AxisSetupOkRefused, ShowsTheCoordinatesMessageAndStaysOpen) {
  if (GetParam().divIndex < 0) {
    model.SetCenter(2, GetParam().text);
  } else {
    // Written past SetDiv, so that nothing is recomputed from the bad text before Ok sees it.
    axis.scaleText[GetParam().divIndex] = GetParam().text;
  }
  // A copy of the snapshot, since a refused Ok must leave Cancel the same state to go back to.
  const auto before = t.axisAtt;
  Faults faults;
  EXPECT_FALSE(model.Ok(faults));
  EXPECT_EQ(faults, (Faults{{"Invalid Coordinates Value!", "Invalid Entry", PromptIcon::Error}}));
  EXPECT_TRUE(model.visible());
  EXPECT_EQ(mainRedraws, 0);
  EXPECT_EQ(t.axisAtt, before);
}

// Covers a count of zero, plain text, a comma in place of the decimal point, and 1e39, which is
// above the largest float of about 3.4e38. The names may hold only letters and digits, as they
// become part of the test names.
INSTANTIATE_TEST_SUITE_P(Cases, AxisSetupOkRefused,
                         ::testing::Values(BadOk{"ZDivsZero", 3, "0"}, BadOk{"XDivsText", 1, "five"},
                                           BadOk{"CentreText", -1, "1,5"},
                                           BadOk{"CentreTooLargeForSingle", -1, "1e39"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxisSetupModelTest, OkHidesRedrawsSetsTheFullRangeAndSnapshotsEverything) {
  model.SetDiv(0, "4");
  model.SetCheck(AxisCheck::KeepAxisCenter, true);
  Faults faults;
  ASSERT_TRUE(model.Ok(faults));
  EXPECT_TRUE(faults.empty());
  EXPECT_FALSE(model.visible());
  EXPECT_EQ(mainRedraws, 1);
  // The plot range comes from the 4 divisions per axis, while snapshot entry 30 holds the dialog's
  // own range text.
  EXPECT_EQ(t.range.text[0], "-4");
  EXPECT_DOUBLE_EQ(t.view.PlotRange.ZMax, 4);
  EXPECT_TRUE(t.view.FullRangeOn);
  EXPECT_EQ(std::get<std::string>(t.axisAtt[0]), "4");
  EXPECT_EQ(std::get<std::string>(t.axisAtt[30]), axis.rangeText[0]);
  EXPECT_EQ(std::get<std::int16_t>(t.axisAtt[46]), 1);
  // OK run by the window's resize: the dialog is hidden, nothing redrawn.
  EXPECT_TRUE(model.Ok(faults));
  EXPECT_EQ(mainRedraws, 1);
}

// A unit field is read as it is set, so the preview draws with it; OK
// gives the view even an unusable unit, and Cancel reads the snapshot's
// text again.
TEST_F(AxisSetupModelTest, UnitsAreReadAsTypedAndReachTheViewOnOk) {
  Faults faults;
  // With shared units off, each unit field stands alone, so the y unit stays 1.
  model.SetCheck(AxisCheck::SameUnits, false);
  model.SetDiv(5, "2.5x");
  model.SetDiv(7, "none");
  EXPECT_EQ(axis.unit, (std::array<double, 3>{2.5, 1, 0}));
  // The preview passes over a unit of 0, but Ok below hands it to the view.
  EXPECT_EQ(t.view.UnitZ, 1) << "the preview keeps the last usable unit";
  ASSERT_TRUE(model.Ok(faults));
  EXPECT_EQ(t.view.UnitX, 2.5);
  EXPECT_EQ(t.view.UnitZ, 0);
  model.setVisible(true);
  model.SetDiv(6, "4");
  model.Cancel();
  EXPECT_EQ(axis.unit, (std::array<double, 3>{2.5, 1, 0}));
}

TEST_F(AxisSetupModelTest, CancelPutsBackTheLastSnapshot) {
  Faults faults;
  // Ok takes the snapshot that Cancel returns to, so it has to run before the edits.
  ASSERT_TRUE(model.Ok(faults));
  model.setVisible(true);
  model.SetCheck(AxisCheck::PiXAxis, true);
  model.SetCheck(AxisCheck::ShowAxis, false);
  model.SetCenter(0, "3");
  model.Cancel();
  EXPECT_FALSE(model.visible());
  EXPECT_EQ(axis.scaleText[5], "1");
  EXPECT_FALSE(axis.piXAxis);
  EXPECT_TRUE(axis.showAxis);
  EXPECT_TRUE(axis.showTicks);
  EXPECT_EQ(axis.centerX, "0");
}

TEST_F(AxisSetupModelTest, InitForMode3DFollowsTheCurrentView) {
  // The mode changes outside the dialog, so InitForMode3D has to pick it up and work out the x
  // range of 8 again.
  t.view.View3D = true;
  model.InitForMode3D();
  EXPECT_TRUE(model.fields().preview3D);
  // In 3D both half axes are equal: the x range is the plain division count.
  EXPECT_EQ(axis.rangeText[1], "5");
}

}  // namespace
}  // namespace curvella
