/*
 * Checks the text forms of formula boxes and tables in both directions. A box is a list of
 * characters with a raised flag; collecting it gives a compile form with raised runs in ^( ) and a
 * markup form with runs between ^ and |, and parsing the markup must give the same box again.
 * Table lines are written from a name and points and parsed back, and malformed lines give no
 * table.
 */
#include "document/formula_markup.h"

#include <gtest/gtest.h>

namespace curvella {
namespace {

// Text with the raised characters given by a mask of '^' marks.
std::vector<FormulaChar> Box(const std::string& text, const std::string& raisedMask) {
  std::vector<FormulaChar> box;
  // A mask shorter than the text leaves the remaining characters unraised, so an empty mask raises
  // none.
  for (std::size_t i = 0; i < text.size(); ++i)
    box.push_back({text[i], i < raisedMask.size() && raisedMask[i] == '^'});
  return box;
}

struct MarkupCase {
  const char* name;
  const char* text;
  const char* raised;
  const char* compile;
  const char* markup;
};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, CollectsBothFormsAndReadsTheMarkupBack) {
  const MarkupCase& c = GetParam();
  const std::vector<FormulaChar> box = Box(c.text, c.raised);
  const FormulaTexts texts = CollectFormulaTexts(box);
  EXPECT_EQ(texts.compile, c.compile);
  EXPECT_EQ(texts.markup, c.markup);
  EXPECT_EQ(ParseEquationMarkup(texts.markup), box);
}

// In RaisedCaret the first ^ of 2^^x| opens the run and the second is its first character.
INSTANTIATE_TEST_SUITE_P(
    Formula, MarkupTest,
    ::testing::Values(MarkupCase{"Plain", "y=x+1", "", "y=x+1", "y=x+1"},
                      MarkupCase{"Square", "y=x2+1", "   ^", "y=x^(2)+1", "y=x^2|+1"},
                      MarkupCase{"RunAtEnd", "y=x12", "   ^^", "y=x^(12)", "y=x^12|"},
                      MarkupCase{"TwoRuns", "y=x2+e3x", "   ^  ^^", "y=x^(2)+e^(3x)", "y=x^2|+e^3x|"},
                      MarkupCase{"RaisedCaret", "y=2^x", "   ^^", "y=2^(^x)", "y=2^^x|"},
                      MarkupCase{"RootAndPi", "y=\xD6x+p", "", "y=\xD6x+p", "y=\xD6x+p"},
                      MarkupCase{"Empty", "", "", "", ""}),
    [](const ::testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

TEST(EquationMarkup, StrayBarAndUnclosedRunAreRead) {
  // A bar with no open run is dropped, and a run without its bar lasts to the end of the text.
  EXPECT_EQ(ParseEquationMarkup("a|b"), Box("ab", ""));
  EXPECT_EQ(ParseEquationMarkup("x^2"), Box("x2", " ^"));
}

TEST(TableMarkup, WritesAndReadsNamePointsAndSize) {
  const std::vector<TablePoint> points{{0, 0}, {1, 2.5}};
  const std::string line = TableMarkup("Table 1", points);
  EXPECT_EQ(line, "#Table 1:1{(0,0)(1,2.5)}");
  const std::optional<TableBox> table = ParseTableMarkup(line);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->name, "Table 1");
  EXPECT_EQ(table->points, points);
}

TEST(TableMarkup, DeclaredSizeWinsOverFewerPoints) {
  // The declared size is the last index, so 3 means four points, the lacking ones being (0,0), and
  // -1 means none.
  const std::optional<TableBox> table = ParseTableMarkup("#T:3{(1,-2)}");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->points, (std::vector<TablePoint>{{1, -2}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(ParseTableMarkup("#Empty:-1{}")->points.size(), 0u);
}

TEST(TableMarkup, UnreadableLinesAreRejected) {
  // Refused for a size or coordinate that is not a number, more points than the size allows, a
  // size below -1, or one too large.
  for (const char* line : {"#T:x{(0,0)}", "#T:1{(a,0)}", "#T:1{(0,)}", "#T:0{(0,0)(1,1)}",
                           "#T:-2{}", "#T:99999999{}"})
    EXPECT_FALSE(ParseTableMarkup(line)) << line;
}

}  // namespace
}  // namespace curvella
