/*
 * Checks the value table from typed fields to listed rows. Load compiles an equation and fills the
 * fields, Request parses them, GridRows sizes the grid and AllRows drains the sweep into text
 * cells. Sizing and sweeping are separate calls that must agree on the number of points, which the
 * last-row cases hold together. Faults are collected first and become prompts only through
 * ShowFaults, so the bad-field cases can read them back.
 */
#include "tools/value_table.h"

#include <gtest/gtest.h>

#include "tools/start_view_fixture.h"

namespace curvella {
namespace {

using testing::StartViewFixture;
using Row = std::array<std::string, 3>;

// Next fills the row it is given and returns false when the points run out. The same row is
// reused, so it is copied into the list before the following call overwrites it.
std::vector<Row> AllRows(StartViewFixture& t, const ValueTableRequest& r) {
  ValueTableSweep sweep({t.equations, t.eval, t.view, t.range}, r, FirstSelectedEq(t.equations));
  std::vector<Row> rows;
  for (Row row; sweep.Next(row);) rows.push_back(row);
  return rows;
}

struct TableFixture : StartViewFixture {
  ValueTableFields fields;
  // The four texts are from-x, to-x, from-y and to-y. ASSERT_TRUE needs this helper to return
  // void, and when compiling fails it leaves only Load, not the calling test.
  void Load(const char* equation, const char* step, std::array<const char*, 4> range = {"-1", "1", "-1", "1"}) {
    for (int i = 0; i < 4; ++i) this->range.text[i] = range[i];
    ASSERT_TRUE(Compile(equation));
    // The load gives nothing unless an equation is ticked, so the dereference relies on the
    // fixture's ticked box. It replaces all the fields, which is why the step is set afterwards.
    fields = *ValueTableLoad(equations, this->range);
    fields.Step = step;
  }
  // Reading and sizing with their faults shown as the dialog shows them.
  std::optional<ValueTableRequest> Request() {
    Faults faults;
    auto r = ReadValueTableRequest(fields, faults);
    ShowFaults(prompts, faults);
    return r;
  }
  std::optional<int> GridRows(const ValueTableRequest& r) {
    Faults faults;
    const auto rows = ValueTableGridRows(r, faults);
    ShowFaults(prompts, faults);
    return rows;
  }
};

TEST(ValueTable, RowsOfTwoX) {
  TableFixture t;
  t.Load("y=2x", "0.5");
  EXPECT_FALSE(t.fields.YEnabled);
  EXPECT_EQ(t.fields.XX[2], "n/a");
  const auto r = t.Request();
  ASSERT_TRUE(r);
  // (1 - -1) / 0.5 is 4 steps, so 5 points; the grid has one row more than the points.
  EXPECT_EQ(t.GridRows(*r), 6);
  EXPECT_EQ(AllRows(t, *r),
            (std::vector<Row>{{"-1", "-2", ""}, {"-0.5", "-1", ""}, {"0", "0", ""}, {"0.5", "1", ""}, {"1", "2", ""}}));
}

TEST(ValueTable, RowsOfXPlusYWithXOutermost) {
  TableFixture t;
  t.Load("z=x+y", "1");
  EXPECT_TRUE(t.fields.mode3d);
  const auto r = t.Request();
  ASSERT_TRUE(r);
  const auto rows = AllRows(t, *r);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], (Row{"-1", "-1", "-2"}));
  EXPECT_EQ(rows[1], (Row{"-1", "0", "-1"}));
  // Three y values are listed for an x before x moves on, so row 3 is the first one of x = 0.
  EXPECT_EQ(rows[3], (Row{"0", "-1", "-1"}));
  EXPECT_EQ(rows[8], (Row{"1", "1", "2"}));
}

TEST(ValueTable, ListsTheRangeTheFieldsShowWhateverTheZoom) {
  TableFixture t;
  t.view.ZoomScale = 2;
  t.Load("y=x", "1");
  const auto r = t.Request();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->X1, -1);
  EXPECT_EQ(r->X2, 1);
  EXPECT_EQ(AllRows(t, *r), (std::vector<Row>{{"-1", "-1", ""}, {"0", "0", ""}, {"1", "1", ""}}));
}

struct LastRowCase {
  const char* name;
  const char* equation;
  const char* step;
  std::array<const char*, 4> range;
  int gridRows;
  Row lastRow;
};
void PrintTo(const LastRowCase& c, std::ostream* os) { *os << c.name; }

class ValueTableLastRow : public ::testing::TestWithParam<LastRowCase> {};

// The grid holds exactly the listed points: its last row is filled, and a
// range that ends on a step lists its end.
TEST_P(ValueTableLastRow, IsTheLastPointOfTheRange) {
  const LastRowCase& c = GetParam();
  TableFixture t;
  t.Load(c.equation, c.step, c.range);
  const auto r = t.Request();
  ASSERT_TRUE(r);
  EXPECT_EQ(t.GridRows(*r), c.gridRows);
  const auto rows = AllRows(t, *r);
  ASSERT_EQ(static_cast<int>(rows.size()), c.gridRows - 1);
  EXPECT_EQ(rows.back(), c.lastRow);
}

// StepPastTheEnd: 2 / 0.3 allows 6 whole steps, so 7 points end at -1 + 6 x 0.3 = 0.8 and the grid
// has 8 rows. SurfaceStepPastTheEnd: both axes stop at -1, -0.25 and 0.5, so 3 x 3 points give 10
// rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueTableLastRow,
    ::testing::Values(
        // Twelve thousand summed steps of 0.001 overshoot 6 and lost the last row.
        LastRowCase{"ThousandthsEndOnSix", "y=x", "0.001", {"-6", "6", "n/a", "n/a"}, 12002, {"6", "6", ""}},
        // 0.3 does not divide 2: the grid was sized for a point past the end.
        LastRowCase{"StepPastTheEnd", "y=2x", "0.3", {"-1", "1", "n/a", "n/a"}, 8, {"0.8", "1.6", ""}},
        // The surface grid was sized one row larger than its points.
        LastRowCase{"SurfaceEndsOnTheStep", "z=x+y", "1", {"-1", "1", "-1", "1"}, 10, {"1", "1", "2"}},
        LastRowCase{"SurfaceStepPastTheEnd", "z=x+y", "0.75", {"-1", "1", "-1", "1"}, 10, {"0.5", "0.5", "1"}},
        LastRowCase{"SurfaceThousandths", "z=x*y", "0.001", {"-0.1", "0.1", "1", "1"}, 202, {"0.1", "1", "0.1"}},
        // Far from zero the rounding allowed at the end exceeds the step: one point, not many.
        LastRowCase{"OnePointFarOut",
                    "y=x",
                    "1",
                    {"1E+13", "1E+13", "n/a", "n/a"},
                    2,
                    {"10000000000000", "10000000000000", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// The listed x are the typed grid: shown to four decimals below the step,
// a step or start held in single precision showed its rounding there.
TEST(ValueTable, ListsThePointsOfTheTypedStep) {
  struct Case {
    std::array<const char*, 4> range;
    const char* step;
    std::size_t row;
    const char* x;
  };
  // Row 11989 from -6 in steps of 0.001 is -6 + 11.989 = 5.989. The cells are compared as text, so
  // a single stray digit fails.
  for (const Case& c : {Case{{"-6", "6", "n/a", "n/a"}, "0.001", 11989, "5.989"},
                        Case{{"0.1", "0.2", "n/a", "n/a"}, "0.00001", 0, "0.1"},
                        Case{{"0.1", "0.2", "n/a", "n/a"}, "0.00001", 10000, "0.2"}}) {
    TableFixture t;
    t.Load("y=x", c.step, c.range);
    const auto rows = AllRows(t, *t.Request());
    ASSERT_LT(c.row, rows.size()) << c.step;
    EXPECT_EQ(rows[c.row][0], c.x) << c.step;
  }
}

TEST(ValueTable, FailedValuesShowADash) {
  TableFixture t;
  t.Load("y=1/x", "1");
  const auto rows = AllRows(t, *t.Request());
  ASSERT_EQ(rows.size(), 3u);
  // 1 / 0 gives no value, so the cell shows a dash and the sweep still goes on to x = 1.
  EXPECT_EQ(rows[1], (Row{"0", "-", ""}));
  EXPECT_EQ(rows[2], (Row{"1", "1", ""}));
}

struct BadFieldCase {
  const char* name;
  const char* step;
  std::array<const char*, 4> range;
  const char* message;
};
void PrintTo(const BadFieldCase& c, std::ostream* os) { *os << c.name; }

class ValueTableBadFields : public ::testing::TestWithParam<BadFieldCase> {};

TEST_P(ValueTableBadFields, ShowTheFaultAndComputeNothing) {
  const BadFieldCase& c = GetParam();
  TableFixture t;
  t.Load("z=x+y", c.step, c.range);
  const auto r = t.Request();
  // Sizing runs only when reading succeeded. Either step may raise the fault, and exactly one
  // message must come out.
  const bool sized = r && t.GridRows(*r);
  EXPECT_FALSE(sized);
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, c.message);
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Entry");
  EXPECT_EQ(t.prompts.messages[0].icon, PromptIcon::Error);
}

// TooLarge: 20 / 0.0001 is 200,000 steps along both axes, about 4 x 10^10 points, far more than a
// 32-bit int can count.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueTableBadFields,
    ::testing::Values(
        BadFieldCase{"ZeroStep", "0", {"-1", "1", "-1", "1"}, "Step size cannot be zero!"},
        BadFieldCase{"NegativeStep", "-1", {"-1", "1", "-1", "1"}, "Step size must be a positive number!"},
        BadFieldCase{"TextStep", "abc", {"-1", "1", "-1", "1"}, "Invalid step size!"},
        BadFieldCase{"TextToY", "1", {"-1", "1", "-1", "b"}, "Invalid to-y!"},
        BadFieldCase{"TooLarge",
                     "0.0001",
                     {"-10", "10", "-10", "10"},
                     "Invalid request. The value table is too large for selected step size. Try a bigger step size!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValueTable, DoesNotOpenWithoutATickedEquation) {
  StartViewFixture t;
  t.equations.boxes[0].ticked = false;
  EXPECT_EQ(ValueTableLoad(t.equations, t.range), std::nullopt);
}

}  // namespace
}  // namespace curvella
