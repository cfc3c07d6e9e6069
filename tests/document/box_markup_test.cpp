/*
 * Checks the conversions between a formula box's content and its text forms. An equation has a
 * stored line, where ^ opens a raised run and | closes it, and a compile text, where the run
 * stands in ^( and ). One parameterized suite takes equations through both forms and back, another
 * feeds in compile text of foreign shape, and the table tests cover the one-line form that starts
 * with #. The last test joins the two kinds, since filling a box chooses between them by the first
 * character.
 */
#include "document/box_markup.h"

#include <gtest/gtest.h>

#include "support/box_text.h"

namespace curvella {
namespace {

using test::BoxOf;

struct EquationCase {
  const char* name;
  // BoxOf takes runs that alternate between plain and raised, beginning with plain. An empty first
  // string therefore puts raised text at the very start, as in RaisedAtStart.
  BoxText chars;
  const char* markup;
  const char* compile;
};

void PrintTo(const EquationCase& c, std::ostream* os) { *os << c.name; }

class EquationForms : public testing::TestWithParam<EquationCase> {};

TEST_P(EquationForms, MarkupAndCompileTextAndBack) {
  const EquationCase& c = GetParam();
  const CollectedText text = CollectFormulaText(EquationBox{c.chars});
  EXPECT_EQ(text.StoredLine, c.markup);
  EXPECT_EQ(text.SourceText, c.compile);
  EXPECT_EQ(EquationFromMarkup(c.markup), c.chars);
  // The clipboard carries the compile form; pasting reads it back.
  EXPECT_EQ(EquationFromCompileText(c.compile), c.chars);
}

// BracketsInsideRun needs a reader that counts brackets: in y=e^((x+1)2)-1 the first closing
// bracket belongs to (x+1, and only the second one ends the run. CaretInsideRun shows that a caret
// within an open run is ordinary raised text in both forms.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EquationForms,
    testing::Values(EquationCase{"RaisedInside", BoxOf({"y=x", "2", "+1"}), "y=x^2|+1", "y=x^(2)+1"},
                    EquationCase{"RaisedAtEnd", BoxOf({"y=x", "2"}), "y=x^2|", "y=x^(2)"},
                    EquationCase{"RaisedAtStart", BoxOf({"", "2", "x=y"}), "^2|x=y", "^(2)x=y"},
                    EquationCase{"TwoRuns", BoxOf({"z=x", "2", "+y", "3"}), "z=x^2|+y^3|", "z=x^(2)+y^(3)"},
                    EquationCase{"BracketsInsideRun", BoxOf({"y=e", "(x+1)2", "-1"}), "y=e^(x+1)2|-1",
                                 "y=e^((x+1)2)-1"},
                    EquationCase{"CaretInsideRun", BoxOf({"y=x", "2^3"}), "y=x^2^3|", "y=x^(2^3)"},
                    EquationCase{"RootSignAndPi", BoxOf({"y=\xD6x+p"}), "y=\xD6x+p", "y=\xD6x+p"},
                    EquationCase{"Empty", BoxOf({}), "", ""}),
    [](const testing::TestParamInfo<EquationCase>& info) { return std::string(info.param.name); });

TEST(EquationFromMarkup, BarOutsideARunIsDroppedAndAnOpenRunStaysRaised) {
  // No run is open at the bar, so it closes nothing and both letters end up in one plain run.
  EXPECT_EQ(EquationFromMarkup("a|b"), BoxOf({"ab"}));
  EXPECT_EQ(EquationFromMarkup("y=x^2"), BoxOf({"y=x", "2"}));
}

struct CompileTextCase {
  const char* name;
  const char* text;
  BoxText chars;
};

void PrintTo(const CompileTextCase& c, std::ostream* os) { *os << c.name; }

class CompileTextFromElsewhere : public testing::TestWithParam<CompileTextCase> {};

// Text pasted from other programs need not be a compile text this program wrote.
TEST_P(CompileTextFromElsewhere, RaisesOnlyBracketedRuns) {
  EXPECT_EQ(EquationFromCompileText(GetParam().text), GetParam().chars);
}

// Only the pair ^( starts a run. A bracket pair with nothing in it leaves no raised run behind, so
// the text on both sides joins: y=x^()+1 gives the single plain run y=x+1. In y=2^(x^(2)) the
// inner ^( is kept as raised characters, because runs don't nest.
INSTANTIATE_TEST_SUITE_P(
    Texts, CompileTextFromElsewhere,
    testing::Values(CompileTextCase{"CaretWithoutBracketStaysPlain", "y=x^2", BoxOf({"y=x^2"})},
                    CompileTextCase{"RunLeftOpenReachesTheEnd", "y=2^(x+1", BoxOf({"y=2", "x+1"})},
                    CompileTextCase{"StrayClosingBracketStays", "y=x)^(2)", BoxOf({"y=x)", "2"})},
                    CompileTextCase{"EmptyRunVanishes", "y=x^()+1", BoxOf({"y=x+1"})},
                    CompileTextCase{"MarkerAtTheEnd", "y=x^(", BoxOf({"y=x"})},
                    CompileTextCase{"CaretBracketInsideRunIsRaisedText", "y=2^(x^(2))", BoxOf({"y=2", "x^(2)"})}),
    [](const testing::TestParamInfo<CompileTextCase>& info) { return std::string(info.param.name); });

TEST(TableMarkup, WritesNameHighestIndexAndPoints) {
  const TableBox table{"Table 1", {{0, 0}, {1, 2.5}}};
  // The number after the colon is the highest point index, not the count, so two points write 1.
  EXPECT_EQ(TableMarkup(table), "#Table 1:1{(0,0)(1,2.5)}");
  EXPECT_EQ(CollectFormulaText(table).SourceText, "");
  EXPECT_EQ(TableMarkup({"T", {{-1e20, 1e-7}}}), "#T:0{(-1E+20,1E-07)}");
}

TEST(TableFromMarkup, ReadsTheRulesOfTheTableLine) {
  // The size decides how many points result, whatever the braces hold: 3 gives four points, of
  // which the line fills one. The size 2.5 rounds to 2 and gives three points, all at 0.
  const struct {
    const char* line;
    TableBox table;
  } cases[] = {
      {"#Table 1:1{(0,0)(1,2.5)}", {"Table 1", {{0, 0}, {1, 2.5}}}},
      {"#T:3{(1,2)}", {"T", {{1, 2}, {0, 0}, {0, 0}, {0, 0}}}},  // missing points stay at 0
      {"#T: 1 {( 1 , -2E+3 )(4,5)}", {"T", {{1, -2000}, {4, 5}}}},
      {"#T:2.5{}", {"T", {{}, {}, {}}}},  // whole number by half-to-even rounding
      {"#T:0{(7,8)}trailing", {"T", {{7, 8}}}},
  };
  for (const auto& c : cases) {
    const auto table = TableFromMarkup(c.line);
    // An assertion rather than an expectation, since the next line dereferences the result.
    ASSERT_TRUE(table) << c.line;
    EXPECT_EQ(*table, c.table) << c.line;
  }
}

TEST(TableFromMarkup, RefusesSizesAndCoordinatesThatAreNotUsable) {
  // The refusals cover sizes that are absent, negative, too big or no number, coordinates that are
  // absent, unreadable or overflowing, and more points than the size allows: index 0 has room for
  // one point, so (1,2)(3,4) fails.
  for (const char* line :
       {"#T:abc{(0,0)}", "#T:{(0,0)}", "#T:-1{}", "#T:10000{}", "#T:999999{}", "#T:1e300{}", "#T:0{(x,0)}",
        "#T:0{(,1)}", "#T:0{(1,)}", "#T:0{(1,1e999)}", "#T:0{(1,2)(3,4)}", "#T:(1,2)", "#f(x):1{(0,0)(1,1)}"})
    EXPECT_FALSE(TableFromMarkup(line)) << line;
  // The largest accepted index; the 10000 refused above is the next one.
  EXPECT_TRUE(TableFromMarkup("#T:9999{}"));
}

TEST(FillFormulaBox, HashStartsATableAnythingElseAnEquation) {
  EXPECT_TRUE(std::holds_alternative<TableBox>(*FillFormulaBox("#T:0{(1,2)}")));
  EXPECT_EQ(std::get<EquationBox>(*FillFormulaBox("y=x^2|")).Chars, BoxOf({"y=x", "2"}));
  EXPECT_EQ(std::get<EquationBox>(*FillFormulaBox("")).Chars, BoxText{});
  // A broken table line fails outright and is not taken as an equation instead.
  EXPECT_FALSE(FillFormulaBox("#T:x{}"));
}

}  // namespace
}  // namespace curvella
