/*
 * Checks the transform behind the rotate and matrix dialogs: rotations, the dial that turns a
 * click into degrees, the matrix editor, and the effect on tools that need an untransformed view.
 * M holds three rows of three and acts on column vectors, while the editor shows its matrix for
 * row vectors. The steps of the dialogs collect faults, which are shown as prompts afterwards.
 */
#include "tools/transform_matrix.h"

#include <gtest/gtest.h>

#include "tools/matrix_editor.h"
#include "tools/start_view_fixture.h"
#include "tools/tool_switches.h"

namespace curvella {
namespace {

using testing::StartViewFixture;

// Runs a step, showing its faults as the dialogs do.
template <class Step>
bool Shown(StartViewFixture& t, Step step) {
  // The faults are shown whatever the step returns, so one raised by a successful step would also
  // turn up in the prompts.
  Faults faults;
  const bool ok = step(faults);
  ShowFaults(t.prompts, faults);
  return ok;
}

// Multiplies M, stored row by row, with the column vector (x, y, z); M[1] is thus the share of y
// in the new x.
std::array<double, 3> Apply(const TransformState& t, double x, double y, double z) {
  const auto& m = t.M;
  return {m[0] * x + m[1] * y + m[2] * z, m[3] * x + m[4] * y + m[5] * z, m[6] * x + m[7] * y + m[8] * z};
}

// The cosine of 90 degrees comes out near 6e-17 instead of 0, so an exact comparison would fail.
void ExpectNear(const std::array<double, 3>& got, const std::array<double, 3>& want) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-12) << i;
}

TEST(Rotation, NinetyDegreesIn2DTurnsCounterClockwise) {
  TransformState t;
  // The second angle must have no effect in 2D: with 45 given, (1, 0) still lands exactly on (0,
  // 1).
  ApplyRotation(t, 90, 45, false);
  ExpectNear(Apply(t, 1, 0, 0), {0, 1, 0});
  EXPECT_EQ(t.M[8], 1);  // the 3D elements stay
  EXPECT_NE(t.Transform2DOn, 0);
}

TEST(Rotation, AroundYIn3D) {
  TransformState t;
  // A positive turn about y takes z towards x and x towards negative z.
  ApplyRotation(t, 0, 90, true);
  ExpectNear(Apply(t, 1, 0, 0), {0, 0, -1});
  ExpectNear(Apply(t, 0, 0, 1), {1, 0, 0});
  EXPECT_NE(t.Transform3DOn, 0);
}

TEST(DialAngle, ClickDirections) {
  struct Case {
    double px, py;
    int degrees;
  };
  // Screen y grows downwards; the dial centre is (50, 50).
  for (const Case c : {Case{90, 50, 0}, Case{50, 10, 90}, Case{10, 50, 180}, Case{50, 90, 270}, Case{90, 10, 45},
                       Case{90, 90, 315}, Case{50, 50, 90}}) {
    // For (90, 10) the offset is 40 right and 40 up, hence 45. The centre itself has no direction
    // and yields 90.
    EXPECT_EQ(DialAngleDegrees(c.px, c.py, 50, 50), c.degrees) << c.px << "," << c.py;
  }
}

TEST(MatrixEditor, Multiply2DThenRefuseEmptyBoxesThenCancel) {
  StartViewFixture t;
  // The editor changes t.transform as it goes, before Ok is pressed. In its 2 by 2 form only the
  // first four boxes count.
  MatrixEditor editor(t.transform, 2);
  std::array<std::string, 9> boxes{"2", "0", "0", "2"};
  ASSERT_TRUE(Shown(t, [&](Faults& f) { return editor.Multiply(boxes, f); }));
  EXPECT_EQ(editor.Displayed(), (std::array<double, 9>{2, 0, 0, 2}));
  // Success empties the boxes, so the next press finds nothing to read and is refused with the
  // matrix unchanged.
  EXPECT_TRUE(boxes[0].empty());

  EXPECT_FALSE(Shown(t, [&](Faults& f) { return editor.Multiply(boxes, f); }));
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid Matrix!"});
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Entry");
  EXPECT_EQ(editor.Displayed(), (std::array<double, 9>{2, 0, 0, 2}));

  editor.Cancel();
  EXPECT_EQ(t.transform.M, IdentityMatrix);
}

TEST(MatrixEditor, TypedMatrixActsAfterTheShownOne) {
  StartViewFixture t;
  MatrixEditor editor(t.transform, 2);
  std::array<std::string, 9> shear{"1", "1", "0", "1"};
  std::array<std::string, 9> swap{"0", "1", "1", "0"};
  ASSERT_TRUE(Shown(t, [&](Faults& f) { return editor.Multiply(shear, f); }));
  // The product is shear times swap, {1, 1, 1, 0}; the other order would give {0, 1, 1, 1}.
  ASSERT_TRUE(Shown(t, [&](Faults& f) { return editor.Multiply(swap, f); }));
  // Row vector [X Y] times D: [1 0] -> [1 1] -> [1 1]; [0 1] -> [0 1] -> [1 0].
  EXPECT_EQ(editor.Displayed(), (std::array<double, 9>{1, 1, 1, 0}));
  // The column-vector matrix is its transpose.
  EXPECT_EQ(t.transform.M[1], 1);
  // M keeps its three columns in 2D, so the second row starts at M[3] and the lower right element
  // is M[4], while the display packs the four values together.
  EXPECT_EQ(t.transform.M[3], 1);
  EXPECT_EQ(t.transform.M[4], 0);
}

TEST(MatrixEditor, Add3DRefusesInAPlainBox) {
  StartViewFixture t;
  MatrixEditor editor(t.transform, 3);
  // One bad box, the last, is enough to refuse the whole matrix.
  std::array<std::string, 9> boxes{"1", "0", "0", "0", "1", "0", "0", "0", "x"};
  EXPECT_FALSE(Shown(t, [&](Faults& f) { return editor.Add(boxes, f); }));
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  // This refusal has neither title nor icon, unlike that of Multiply in the 2D editor, which is
  // headed "Invalid Entry".
  EXPECT_EQ(t.prompts.messages[0].title, "");
  EXPECT_EQ(t.prompts.messages[0].icon, PromptIcon::None);
  boxes[8] = "1";
  ASSERT_TRUE(Shown(t, [&](Faults& f) { return editor.Add(boxes, f); }));
  // Identity plus identity: the refused attempt before it has added nothing.
  EXPECT_EQ(editor.Displayed(), (std::array<double, 9>{2, 0, 0, 0, 2, 0, 0, 0, 2}));
  editor.Ok();
  EXPECT_NE(t.transform.Transform3DOn, 0);
}

TEST(MatrixEditor, OkWithTheIdentityLetsTraceWorkAgain) {
  StartViewFixture t;
  ASSERT_TRUE(t.Compile("y=x"));
  ASSERT_TRUE(Shown(t, [&](Faults& f) { return RotateOk(t.transform, t.view.View3D, "30", "0", f); }));
  Faults faults;
  EXPECT_FALSE(ToolAvailable(t.plotSlice(), "Trace", faults));

  // Nothing is typed, yet Ok ends the 30 degree turn: the editor starts from the identity, and an
  // identity counts as no transform.
  MatrixEditor editor(t.transform, 2);
  editor.Ok();
  EXPECT_EQ(t.transform.Transform2DOn, 0);
  EXPECT_TRUE(ToolAvailable(t.plotSlice(), "Trace", faults));
}

TEST(RotateOk, RefusesTextThatIsNotANumber) {
  StartViewFixture t;
  EXPECT_FALSE(Shown(t, [&](Faults& f) { return RotateOk(t.transform, t.view.View3D, "ninety", "0", f); }));
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid rotation degrees!"});
  EXPECT_EQ(t.transform.M, IdentityMatrix);
}

}  // namespace
}  // namespace curvella
