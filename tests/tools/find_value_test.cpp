#include "tools/find_value.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "tool_fixture.h"

namespace curvella {
namespace {

using testing::ToolFixture;
using Boxes = std::array<std::string, 3>;

struct FindCase {
  const char* name;
  const char* equation;
  bool mode3d;
  Boxes boxes;
  int resultBox;
  double expected;  // compared loosely: roots come from the search
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

// The search with its faults shown as the dialog shows them.
bool FindShown(ToolFixture& t, bool mode3d, Boxes& boxes) {
  Faults faults;
  const bool found = FindValue({t.ws.equations, t.ws.eval, t.ws.view, t.ws.axis}, mode3d, boxes, faults);
  ShowFaults(t.ws.prompts, faults);
  return found;
}

bool MakeCenterShown(ToolFixture& t, bool mode3d, const Boxes& boxes) {
  Faults faults;
  const bool moved = FindMakeCenter(t.ws.view, t.ws.axis, mode3d, boxes, faults);
  ShowFaults(t.ws.prompts, faults);
  return moved;
}

class FindValueTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindValueTest, FillsTheEmptyBox) {
  const FindCase& c = GetParam();
  ToolFixture t;
  ASSERT_TRUE(t.Compile(c.equation));
  Boxes boxes = c.boxes;
  ASSERT_TRUE(FindShown(t, c.mode3d, boxes));
  const auto found = ReadStrict(boxes[c.resultBox]);
  ASSERT_TRUE(found) << boxes[c.resultBox];
  EXPECT_NEAR(*found, c.expected, 1e-3);
  EXPECT_TRUE(t.prompts.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FindValueTest,
                         ::testing::Values(FindCase{"SquareOf3", "y=x^(2)", false, {"3", "", ""}, 1, 9},
                                           FindCase{"FirstRootNearMinus2", "y=x^(2)", false, {"", "4", ""}, 0, -2},
                                           FindCase{"ZFromXY", "z=x+y", true, {"1", "2", ""}, 2, 3},
                                           FindCase{"XFromYZ", "z=x+y", true, {"", "2", "3"}, 0, 1},
                                           FindCase{"YFromXZ", "z=x+y", true, {"1", "", "3"}, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FindValue, FailedEvaluationShowsADash) {
  ToolFixture t;
  ASSERT_TRUE(t.Compile("y=log(x)"));
  Boxes boxes{"-1", "", ""};
  EXPECT_TRUE(FindShown(t, false, boxes));
  EXPECT_EQ(boxes[1], "-");
}

TEST(FindValue, Faults) {
  struct Case {
    const char* equation;
    bool mode3d;
    Boxes boxes;
    const char* message;
  };
  for (const Case& c : {Case{"y=x^(2)", false, {"", "-1", ""}, "Invalid variable values!"},
                        Case{"y=x^(2)", false, {"", "four", ""}, "Invalid variable values!"},
                        Case{"y=x^(2)", false, {"", "", ""}, "Not enough values entered!"},
                        Case{"z=x+y", true, {"1", "", ""}, "Not enough values entered!"}}) {
    ToolFixture t;
    ASSERT_TRUE(t.Compile(c.equation));
    Boxes boxes = c.boxes;
    EXPECT_FALSE(FindShown(t, c.mode3d, boxes));
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{c.message});
  }
}

TEST(FindMakeCenter, SetsTheAxisCentre) {
  ToolFixture t;
  EXPECT_TRUE(MakeCenterShown(t, true, {"1", "2", "3"}));
  EXPECT_EQ(t.ws.axis.centerX, "1");
  EXPECT_EQ(t.ws.axis.centerY, "2");
  EXPECT_EQ(t.ws.axis.centerZ, "3");

  EXPECT_FALSE(MakeCenterShown(t, false, {"5", "y", ""}));
  EXPECT_EQ(t.ws.axis.centerX, "1");
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid Center Coordinate!"});
}

}  // namespace
}  // namespace curvella
