/*
 * Ties the check on table names to the file format. A name in which TableNameSeparatorIn finds no
 * separator must come back unchanged when written as a markup line and read again, and a name with
 * one must fail to read or come back different. The check is thus held from both sides: it may
 * neither let through a name that gets damaged nor refuse one that would survive.
 */
#include "document/table_name.h"

#include <gtest/gtest.h>

#include "document/box_markup.h"

namespace curvella {
namespace {

struct NameCase {
  const char* name;
  const char* tableName;
  std::optional<char> separator;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class TableNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(TableNames, ASeparatorIsFoundAndOtherNamesReadBack) {
  const NameCase& c = GetParam();
  EXPECT_EQ(TableNameSeparatorIn(c.tableName), c.separator);
  const auto back = TableFromMarkup(TableMarkup(TableBox{c.tableName, {{1, 2}}}));
  // A name the check lets through comes back whole from the file line.
  if (!c.separator) {
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Name, c.tableName);
  } else {
    EXPECT_TRUE(!back || back->Name != c.tableName);
  }
}

// A name with several separators reports the leftmost: Data (v2) gives the opening bracket, not
// the closing one.
INSTANTIATE_TEST_SUITE_P(Names, TableNames,
                         ::testing::Values(NameCase{"Plain", "Table 1", std::nullopt},
                                           NameCase{"OtherPunctuation", "run #2; x=y [m/s] & \"q\"", std::nullopt},
                                           NameCase{"Colon", "Run 1: pts", ':'}, NameCase{"Bracket", "Data (v2)", '('},
                                           NameCase{"ClosingBracketFirst", "v2)", ')'}, NameCase{"Comma", "x,y", ','},
                                           NameCase{"Brace", "{set}", '{'}, NameCase{"ClosingBrace", "set}", '}'}),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(TableNames, MessageNamesTheBoxFromOneAndTheCharacter) {
  // Index 1 is shown to the user as box 2.
  EXPECT_EQ(TableNameRefusedText(1, ':'),
            "The table name in box 2 cannot contain ':'. Equation files use the characters : { } ( ) , to store a "
            "table's points.");
}

}  // namespace
}  // namespace curvella
