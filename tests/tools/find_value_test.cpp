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

class FindValueTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindValueTest, FillsTheEmptyBox) {
  const FindCase& c = GetParam();
  ToolFixture t;
  ASSERT_TRUE(t.Compile(c.equation));
  Boxes boxes = c.boxes;
  ASSERT_TRUE(FindValue(t.ws, c.mode3d, boxes));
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
  EXPECT_TRUE(FindValue(t.ws, false, boxes));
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
    EXPECT_FALSE(FindValue(t.ws, c.mode3d, boxes));
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{c.message});
  }
}

TEST(FindMakeCenter, SetsTheAxisCentre) {
  ToolFixture t;
  EXPECT_TRUE(FindMakeCenter(t.ws, true, {"1", "2", "3"}));
  EXPECT_EQ(t.ws.axis.centerX, "1");
  EXPECT_EQ(t.ws.axis.centerY, "2");
  EXPECT_EQ(t.ws.axis.centerZ, "3");

  EXPECT_FALSE(FindMakeCenter(t.ws, false, {"5", "y", ""}));
  EXPECT_EQ(t.ws.axis.centerX, "1");
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid Center Coordinate!"});
}

}  // namespace
}  // namespace curvella
