#include "view/axis_setup_model.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "support/recording_surface.h"
#include "support/workspace_fixture.h"

namespace curvella {
namespace {

class AxisSetupModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.preview = &preview;
    model.previewDrawn = [this] { ++previewDraws; };
    model.redrawBothAreas = [this] { ++mainRedraws; };
    model.Load();
    model.setVisible(true);
  }

  double Number(const std::string& text) { return *ReadStrict(text); }

  testing::TestWorkspace t;
  AxisSettings& axis = t.ws.axis;
  testing::RecordingSurface preview{300, 200};
  AxisSetupModel model{t.ws};
  int previewDraws = 0;
  int mainRedraws = 0;
};

TEST_F(AxisSetupModelTest, LoadingPutsTheWholeDivisionCountIntoTheXRange) {
  // 300 x 200 preview with 13-pixel text: HalfAxisY = 68, HalfAxisX before
  // cutting 121.8, d = 13.6, n = 8.
  EXPECT_EQ(axis.RangeText[0], "-8");
  EXPECT_EQ(axis.RangeText[1], "8");
  EXPECT_EQ(previewDraws, 1);
  EXPECT_EQ(std::get<std::string>(t.ws.axisAtt[0]), "5");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(t.ws.axisAtt[30]));
}

TEST_F(AxisSetupModelTest, PiAxisKeepingTheRangeRecomputesXDivsAndGivesTheUnitBack) {
  model.SetCheck(AxisCheck::SameUnitCheck, false);
  model.SetDiv(5, "2");
  model.SetDiv(6, "3");
  model.SetCheck(AxisCheck::PI_UnitCheck, true);
  EXPECT_EQ(axis.Div[5], "3.14159265358979");
  EXPECT_DOUBLE_EQ(Number(axis.Div[1]), 16 / 3.14159265358979 / 2);
  model.SetCheck(AxisCheck::PI_UnitCheck, false);
  EXPECT_EQ(axis.Div[5], "2");
}

TEST_F(AxisSetupModelTest, AllDivsTenCopiesToEveryAxisAndKeepsTheRange) {
  model.SetDiv(0, "10");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(axis.Div[i], "10");
    EXPECT_EQ(model.fields().SliderDiv[i], 10);
  }
  EXPECT_EQ(axis.Div[5], "0.8");  // 16 / 10 / 2
  EXPECT_EQ(axis.Div[6], "0.5");
  EXPECT_EQ(axis.Div[7], "0.5");
  EXPECT_EQ(axis.RangeText[0], "-8");
}

TEST_F(AxisSetupModelTest, KeepingUnitsOnTheDivTabRecomputesTheRange) {
  model.SetOption(&AxisSetupModel::Fields::ChangeDivKeepRange, false);
  model.SetCheck(AxisCheck::SameDivisionsCheck, false);
  model.SetCenter(1, "2");
  model.SetDiv(2, "4");
  EXPECT_EQ(axis.RangeText[2], "-2");
  EXPECT_EQ(axis.RangeText[3], "6");
  EXPECT_EQ(axis.Div[6], "1");
}

TEST_F(AxisSetupModelTest, TypedRangeWithKeepDivisionsMovesTheCentreAndChangesTheUnit) {
  model.SetRangeText(0, "-10");
  model.SetRangeText(1, "30");
  EXPECT_EQ(axis.AxisCenterX, "10");
  EXPECT_FALSE(axis.SameDivisionsCheck);
  EXPECT_FALSE(axis.SameUnitCheck);
  EXPECT_EQ(axis.Div[5], "4");  // 20 / 5
  EXPECT_EQ(axis.Div[1], "5");
  EXPECT_EQ(model.CenterLabelText(), "Center = (10,0,0)");
}

TEST_F(AxisSetupModelTest, TypedRangeWithKeepUnitsChangesTheDivisions) {
  model.SetOption(&AxisSetupModel::Fields::RangeUnitOption, false);
  model.SetRangeText(3, "15");
  EXPECT_EQ(axis.AxisCenterY, "5");
  EXPECT_EQ(axis.Div[2], "10");
  EXPECT_TRUE(axis.SameUnitCheck);
}

TEST_F(AxisSetupModelTest, RangeFieldsOfAHiddenDialogOrWithoutNumbersChangeNothingElse) {
  model.SetRangeText(0, "abc");
  EXPECT_EQ(axis.AxisCenterX, "0");
  model.setVisible(false);
  model.SetRangeText(0, "-20");
  EXPECT_EQ(axis.AxisCenterX, "0");
  EXPECT_TRUE(axis.SameDivisionsCheck);
}

TEST_F(AxisSetupModelTest, ClearingShowAxisClearsItsFourBoxesAndTickingDoesNotBringThemBack) {
  model.SetCheck(AxisCheck::Check2, false);
  for (AxisCheck c : {AxisCheck::ShowXYLabels, AxisCheck::ShowArrows, AxisCheck::ShowTicks, AxisCheck::ShowTick})
    EXPECT_FALSE(model.Check(c));
  EXPECT_TRUE(axis.Check1);
  model.SetCheck(AxisCheck::Check2, true);
  EXPECT_FALSE(axis.ShowTicks);
}

TEST_F(AxisSetupModelTest, SliderWritesItsFieldAndAllDivsMovesTheOthers) {
  model.MoveSlider(0, 7);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(axis.Div[i], "7");
    EXPECT_EQ(model.fields().SliderDiv[i], 7);
  }
  model.SetDiv(5, "0.5");  // outside the unit slider: it stays
  EXPECT_EQ(model.fields().SliderDiv[5], 1);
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
  model.SetCheck(AxisCheck::Check1, false);
  model.SetAxisColor(2, 0x0000FF);
  model.SetDiv(0, "9");
  model.SetAxisFont(FontSpec{"DejaVu Serif", 12});
  model.SelectTab(AxisSetupTab::Appear);
  model.Default();
  AxisSettings defaults;
  defaults.RangeText[0] = "-8";  // init() fills the x range again
  defaults.RangeText[1] = "8";
  EXPECT_EQ(axis.Div, defaults.Div);
  EXPECT_EQ(axis.AxisColor, defaults.AxisColor);
  EXPECT_EQ(axis.RangeText, defaults.RangeText);
  EXPECT_EQ(axis.AxisFont, defaults.AxisFont);
  EXPECT_TRUE(axis.Check1);
  EXPECT_EQ(model.fields().SelectedTab, AxisSetupTab::Appear);
}

struct BadOk {
  const char* name;
  int divIndex;  // -1: the centre field
  const char* text;
};

void PrintTo(const BadOk& c, std::ostream* os) { *os << c.name; }

class AxisSetupOkRefused : public AxisSetupModelTest, public ::testing::WithParamInterface<BadOk> {};

TEST_P(AxisSetupOkRefused, ShowsTheCoordinatesMessageAndStaysOpen) {
  if (GetParam().divIndex < 0) {
    model.SetCenter(2, GetParam().text);
  } else {
    axis.Div[GetParam().divIndex] = GetParam().text;
  }
  const auto before = t.ws.axisAtt;
  EXPECT_FALSE(model.Ok());
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, "Invalid Coordinates Value!");
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Entry");
  EXPECT_TRUE(model.visible());
  EXPECT_EQ(mainRedraws, 0);
  EXPECT_EQ(t.ws.axisAtt, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, AxisSetupOkRefused,
                         ::testing::Values(BadOk{"ZDivsZero", 3, "0"}, BadOk{"XDivsText", 1, "five"},
                                           BadOk{"CentreText", -1, "1,5"}, BadOk{"CentreTooLargeForSingle", -1, "1e39"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AxisSetupModelTest, OkHidesRedrawsSetsTheFullRangeAndSnapshotsEverything) {
  model.SetDiv(0, "4");
  model.SetCheck(AxisCheck::KeepAxisCenter, true);
  ASSERT_TRUE(model.Ok());
  EXPECT_FALSE(model.visible());
  EXPECT_EQ(mainRedraws, 1);
  EXPECT_EQ(t.ws.range.Text1[0], "-4");
  EXPECT_DOUBLE_EQ(t.ws.view.PlotRange.ZMax, 4);
  EXPECT_TRUE(t.ws.view.FullRangeOn);
  EXPECT_EQ(std::get<std::string>(t.ws.axisAtt[0]), "4");
  EXPECT_EQ(std::get<std::string>(t.ws.axisAtt[30]), axis.RangeText[0]);
  EXPECT_EQ(std::get<std::int16_t>(t.ws.axisAtt[46]), 1);
  // OK run by the window's resize: the dialog is hidden, nothing redrawn.
  EXPECT_TRUE(model.Ok());
  EXPECT_EQ(mainRedraws, 1);
}

TEST_F(AxisSetupModelTest, CancelPutsBackTheLastSnapshot) {
  ASSERT_TRUE(model.Ok());
  model.setVisible(true);
  model.SetCheck(AxisCheck::PI_UnitCheck, true);
  model.SetCheck(AxisCheck::Check2, false);
  model.SetCenter(0, "3");
  model.Cancel();
  EXPECT_FALSE(model.visible());
  EXPECT_EQ(axis.Div[5], "1");
  EXPECT_FALSE(axis.PI_UnitCheck);
  EXPECT_TRUE(axis.Check2);
  EXPECT_TRUE(axis.ShowTicks);
  EXPECT_EQ(axis.AxisCenterX, "0");
}

TEST_F(AxisSetupModelTest, InitForMode3DFollowsTheCurrentView) {
  t.ws.view.View3D = true;
  model.InitForMode3D();
  EXPECT_TRUE(model.fields().Preview3D);
  // In 3D both half axes are equal: the x range is the plain division count.
  EXPECT_EQ(axis.RangeText[1], "5");
}

}  // namespace
}  // namespace curvella
