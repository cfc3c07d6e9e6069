/*
 * Checks the search that fills in the unknown coordinate of an equation, and the helper that makes
 * typed coordinates the axis centre. The search tests compile an equation on a fresh
 * StartViewFixture, pass three box texts through a wrapper that shows faults as recorded messages,
 * and read the answer back from the same boxes. One table compares loosely; another holds each
 * root to the digits its own text shows, using the two digit helpers.
 */
#include "tools/find_value.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "tools/start_view_fixture.h"

namespace curvella {
namespace {

using testing::StartViewFixture;
using Boxes = std::array<std::string, 3>;

struct FindCase {
  const char* name;
  const char* equation;
  bool mode3d;
  // x, y and z in that order; an empty text marks the unknown, and the 2D cases leave z empty as
  // well.
  Boxes boxes;
  int resultBox;
  double expected;  // compared loosely: roots come from the search
};
void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

// The search with its faults shown as the dialog shows them.
bool FindShown(StartViewFixture& t, bool mode3d, Boxes& boxes) {
  Faults faults;
  const bool found = FindValue({t.equations, t.eval, t.view, t.axis}, mode3d, boxes, faults);
  ShowFaults(t.prompts, faults);
  return found;
}

bool MakeCenterShown(StartViewFixture& t, bool mode3d, const Boxes& boxes) {
  Faults faults;
  const bool moved = FindMakeCenter(t.view, t.axis, mode3d, boxes, faults);
  ShowFaults(t.prompts, faults);
  return moved;
}

class FindValueTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindValueTest, FillsTheEmptyBox) {
  const FindCase& c = GetParam();
  StartViewFixture t;
  ASSERT_TRUE(t.Compile(c.equation));
  // A copy, since the search writes its answer into the boxes and the parameter is const.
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

// Half a unit in the last digit of a number text, and how many significant
// digits it shows.
double HalfLastDigit(const std::string& text) {
  const auto e = text.find_first_of("Ee");
  const std::string mantissa = text.substr(0, e);
  const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  const auto point = mantissa.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
  // For 1.25E-3 the exponent is -3 with two decimals, giving 0.5 x 10^-5; a plain -2 gives 0.5.
  return 0.5 * std::pow(10.0, exponent - decimals);
}

// Zeros before the first other digit don't count, zeros after it do: 0.0105 has three digits. A
// bare 0 has none, which is why TouchAtZero asks for 0.
int SignificantDigits(const std::string& text) {
  const std::string mantissa = text.substr(0, text.find_first_of("Ee"));
  int digits = 0;
  for (char ch : mantissa)
    if (std::isdigit(static_cast<unsigned char>(ch)) && (digits > 0 || ch != '0')) ++digits;
  return digits;
}

struct ExactRootCase {
  const char* name;
  const char* equation;
  bool mode3d;
  Boxes boxes;
  int resultBox;
  // Wider than double where the platform allows, so that rounding of the reference adds little to
  // the measured error.
  long double exact;
  // A touch fixes only about half the digits of a crossing; the format
  // drops trailing zeros (the 15th digit of sqrt 2 is one).
  int minDigits;
};
void PrintTo(const ExactRootCase& c, std::ostream* os) { *os << c.name; }

// The L suffix picks the long double acos; the double one would limit the roots built from it.
const long double Pi = std::acos(-1.0L);

class FindValueExactRoot : public ::testing::TestWithParam<ExactRootCase> {};

// For sin(x) = 0.5 the roots within -5..5 are about -3.665, 0.524 and 2.618, so the expected one
// is the first, -7 Pi / 6.
TEST_P(FindValueExactRoot, AgreesToTheDigitsShown) {
  const ExactRootCase& c = GetParam();
  StartViewFixture t;
  ASSERT_TRUE(t.Compile(c.equation));
  Boxes boxes = c.boxes;
  ASSERT_TRUE(FindShown(t, c.mode3d, boxes));
  const std::string& shown = boxes[c.resultBox];
  const auto value = ReadStrict(shown);
  ASSERT_TRUE(value) << shown;
  const long double error = std::fabs(static_cast<long double>(*value) - c.exact);
  // The double nearest the root may sit a few units from it.
  const double slack = 4 * std::numeric_limits<double>::epsilon() * std::fabs(static_cast<double>(c.exact));
  EXPECT_LE(error, HalfLastDigit(shown) + slack) << shown;
  // The error bound alone would accept a coarse text: -1.4 is within 0.05 of minus the root of 2.
  // Asking for a minimum of digits rules that out.
  EXPECT_GE(SignificantDigits(shown), c.minDigits) << shown;
}

// The visible range is -5..5; the search reports its lowest root.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindValueExactRoot,
    ::testing::Values(ExactRootCase{"SquareIsTwo", "y=x^(2)", false, {"", "2", ""}, 0, -std::sqrt(2.0L), 14},
                      ExactRootCase{"SineIsHalf", "y=sin(x)", false, {"", "0.5", ""}, 0, -7 * Pi / 6, 15},
                      ExactRootCase{"CubeIsMinusEight", "y=x^(3)", false, {"", "-8", ""}, 0, -2, 1},
                      ExactRootCase{"SineIsZero", "y=sin(x)", false, {"", "0", ""}, 0, -Pi, 15},
                      ExactRootCase{"TouchAtOne", "y=(x-1)^(2)", false, {"", "0", ""}, 0, 1, 1},
                      ExactRootCase{"TouchAtZero", "y=x^(2)", false, {"", "0", ""}, 0, 0, 0},
                      ExactRootCase{"XOfAProduct3D", "z=x*y", true, {"", "3", "1"}, 0, 1.0L / 3, 15},
                      ExactRootCase{"YOfASquareSum3D", "z=x^(2)+y^(2)", true, {"1", "", "3"}, 1, -std::sqrt(2.0L), 14}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindValue, FailedEvaluationShowsADash) {
  StartViewFixture t;
  ASSERT_TRUE(t.Compile("y=log(x)"));
  Boxes boxes{"-1", "", ""};
  // A failed evaluation counts as an answer here, not as a fault, so the call still succeeds.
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
  // No real x has the square -1, and that gives the same message as a text that is no number. The
  // last case leaves two unknowns in 3D.
  for (const Case& c : {Case{"y=x^(2)", false, {"", "-1", ""}, "Invalid variable values!"},
                        Case{"y=x^(2)", false, {"", "four", ""}, "Invalid variable values!"},
                        Case{"y=x^(2)", false, {"", "", ""}, "Not enough values entered!"},
                        Case{"z=x+y", true, {"1", "", ""}, "Not enough values entered!"}}) {
    // Built anew for each case, since messages pile up and the check below expects exactly one.
    StartViewFixture t;
    ASSERT_TRUE(t.Compile(c.equation));
    Boxes boxes = c.boxes;
    EXPECT_FALSE(FindShown(t, c.mode3d, boxes));
    // A refused search must leave the boxes as they were typed.
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{c.message});
  }
}

TEST(FindMakeCenter, SetsTheAxisCentre) {
  StartViewFixture t;
  EXPECT_TRUE(MakeCenterShown(t, true, {"1", "2", "3"}));
  EXPECT_EQ(t.axis.centerX, "1");
  EXPECT_EQ(t.axis.centerY, "2");
  EXPECT_EQ(t.axis.centerZ, "3");

  EXPECT_FALSE(MakeCenterShown(t, false, {"5", "y", ""}));
  // The 5 was a valid number but the y was not, and the centre is still 1: x must not be stored
  // before the other box has been checked.
  EXPECT_EQ(t.axis.centerX, "1");
  EXPECT_EQ(t.prompts.Texts(), std::vector<std::string>{"Invalid Center Coordinate!"});
}

}  // namespace
}  // namespace curvella
