/*
 * Checks the 3D axis settings model, which writes its choices straight into the shared ViewState
 * and redraws a preview. Angle changes and option buttons take effect at once; Ok adds the redraw
 * of the main area. The fixture counts both kinds of redraw through callbacks.
 */
#include "view/axis3d_model.h"

#include <gtest/gtest.h>

#include "support/recording_surface.h"
#include "support/view_fixture.h"

namespace curvella {
namespace {

class Axis3DModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.preview = &preview;
    model.previewDrawn = [this] { ++previewDraws; };
    model.redrawMain3D = [this] { ++mainRedraws; };
  }
  testing::ViewFixture t;
  ViewState& view = t.view;
  testing::RecordingSurface preview{200, 200};
  // Built from t's slice, so it must be declared after t: members are initialized in declaration
  // order.
  Axis3DModel model{t.viewSlice()};
  int previewDraws = 0, mainRedraws = 0;
};

TEST_F(Axis3DModelTest, SpinnerSetsTheTextAndHalfTheAngleRoundedToEven) {
  // The view holds half the angle; ties go to the even number, so 22.5 becomes 22 and 23.5 becomes
  // 24.
  const std::pair<int, int> cases[] = {{45, 22}, {90, 45}, {47, 24}, {10, 5}};
  for (const auto& [angle, half] : cases) {
    model.AngleChanged(angle);
    EXPECT_EQ(model.angleText(), std::to_string(angle));
    EXPECT_EQ(view.ProjAngle, half) << angle;
  }
  EXPECT_EQ(previewDraws, 4);
}

TEST_F(Axis3DModelTest, SpinnerStaysInsideItsRange) {
  // 200 is held at the maximum and -5 at the minimum, 10; the text follows the held value.
  model.AngleChanged(200);
  EXPECT_EQ(model.angle(), Axis3DAngleMax);
  model.AngleChanged(-5);
  EXPECT_EQ(model.angleText(), "10");
}

TEST_F(Axis3DModelTest, OptionsChooseTheModelAtOnce) {
  model.OptionReleased(true);
  EXPECT_TRUE(view.RealWorldAxis);
  EXPECT_TRUE(model.AngleEnabled());
  EXPECT_EQ(previewDraws, 1);
  model.OptionReleased(false);
  EXPECT_FALSE(view.RealWorldAxis);
}

TEST_F(Axis3DModelTest, DefaultReturnsToTheSimpleModelEvenWhenTheAngleIsAlready45) {
  model.OptionReleased(true);
  model.Default();
  EXPECT_FALSE(view.RealWorldAxis);
  EXPECT_FALSE(model.realWorld());
  EXPECT_EQ(view.ProjAngle, 22);
}

TEST_F(Axis3DModelTest, OkRedrawsTheMain3DArea) {
  model.AngleChanged(60);
  model.OptionReleased(true);
  model.Ok();
  EXPECT_EQ(mainRedraws, 1);
  EXPECT_EQ(view.ProjAngle, 30);
  EXPECT_TRUE(view.RealWorldAxis);
}

}  // namespace
}  // namespace curvella
