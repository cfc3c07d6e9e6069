/*
 * Checks BracketEveryPower, which puts a pair of brackets around each power in place and returns
 * false at the first caret it cannot complete. Fixed cases pin the exact text and result. Random
 * texts then go through both it and a slow reference, WalkEveryPower, which takes the carets from
 * left to right and lets WalkToBase and then WalkToExponent edit the same string. A last test
 * builds a chain of 50000 powers and checks its two ends and its length.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "language/compiler.h"

namespace curvella {
namespace {

// The caret scans written as plain walks over the text, inserting as they
// go: quadratic, but obviously what the rules say. The fast bracketing must
// give the same text and result for every input.
bool IsVariable(char c) { return c == 'X' || c == 'Y' || c == 'Z' || c == 'x' || c == 'y' || c == 'z'; }
// Any mix of digits and points is one run, so "1.2.3" is bracketed as a single number.
bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// p is the caret's place counted from 1, hence text[q - 1]. The search goes left to the nearest
// variable, constant, number run or closed group and puts '(' before it, passing over anything
// else, even a lone '('. If it runs off the start, the text is left unchanged.
bool WalkToBase(std::string& text, int p) {
  auto at = [&](int q) { return text[q - 1]; };
  int q = p;
  for (;;) {
    if (--q < 1) return false;
    const char c = at(q);
    if (IsVariable(c) || c == 'E' || c == 'P' || c == 'e' || c == 'p') break;
    if (IsNumberChar(c)) {
      while (q > 1 && IsNumberChar(at(q - 1))) --q;
      break;
    }
    if (c == ')') {
      for (int depth = 1; depth > 0;) {
        if (--q < 1) return false;
        depth += at(q) == ')' ? 1 : at(q) == '(' ? -1 : 0;
      }
      break;
    }
  }
  text.insert(static_cast<std::size_t>(q - 1), 1, '(');
  return true;
}

// E and P end the search for a base but not this one, so "Y=2^P" fails here and keeps the '('
// already inserted.
bool WalkToExponent(std::string& text, int p) {
  const int len = static_cast<int>(text.size());
  auto at = [&](int q) { return text[q - 1]; };
  int q = p;
  for (;;) {
    if (++q > len) return false;
    const char c = at(q);
    if (IsVariable(c)) break;
    if (c == '(') {
      for (int depth = 1; depth > 0;) {
        if (++q > len) return false;
        depth += at(q) == '(' ? 1 : at(q) == ')' ? -1 : 0;
      }
      break;
    }
    if (IsNumberChar(c)) {
      while (q < len && IsNumberChar(at(q + 1))) ++q;
      break;
    }
  }
  text.insert(static_cast<std::size_t>(q), 1, ')');
  return true;
}

bool WalkEveryPower(std::string& text) {
  for (int p = 1; p <= static_cast<int>(text.size()); ++p) {
    if (text[p - 1] != '^') continue;
    // The new '(' pushes the caret one place right: in "Y=X^2" it moves from 4 to 5, where the
    // second walk starts.
    if (!WalkToBase(text, p) || !WalkToExponent(text, p + 1)) return false;
    // With the loop's own step this passes the moved caret, which would otherwise be found and
    // bracketed again without end.
    ++p;
  }
  return true;
}

struct BracketCase {
  const char* name;
  const char* text;
  const char* bracketed;
  bool whole;
};

void PrintTo(const BracketCase& c, std::ostream* os) { *os << c.name; }

class Bracketing : public ::testing::TestWithParam<BracketCase> {};

TEST_P(Bracketing, GivesEachPowerItsBrackets) {
  std::string text = GetParam().text;
  EXPECT_EQ(BracketEveryPower(text), GetParam().whole);
  EXPECT_EQ(text, GetParam().bracketed);
}

// In ChainNestsLeft the second caret finds the ')' just added for the first power, so its base is
// that whole power.
INSTANTIATE_TEST_SUITE_P(Powers, Bracketing,
                         ::testing::Values(BracketCase{"NoPower", "Y=X+1", "Y=X+1", true},
                                           BracketCase{"Variable", "Y=X^2", "Y=(X^2)", true},
                                           BracketCase{"NumberRuns", "Y=12.5^0.25+1", "Y=(12.5^0.25)+1", true},
                                           BracketCase{"GroupsBothSides", "Y=(X+1)^(X-1)", "Y=((X+1)^(X-1))", true},
                                           BracketCase{"ChainNestsLeft", "Y=X^(2)^(3)", "Y=((X^(2))^(3))", true},
                                           BracketCase{"PowerInExponent", "Y=X^(X^2)", "Y=(X^((X^2)))", true},
                                           BracketCase{"ConstantsAreBases", "Y=E^X+P^2", "Y=(E^X)+(P^2)", true},
                                           // A walk skips what cannot be a base or an exponent.
                                           BracketCase{"SkippedCharacters", "Y=X+^-Z", "Y=(X+^-Z)", true},
                                           BracketCase{"ConstantIsNoExponent", "Y=2^P", "Y=(2^P", false},
                                           BracketCase{"NoBase", "^X", "^X", false},
                                           BracketCase{"UnclosedExponent", "Y=X^((2)", "Y=(X^((2)", false},
                                           // The first failure stops the pass; earlier brackets stay.
                                           BracketCase{"StopsAtFirstFailure", "Y=X^2+^", "Y=((X^2)+^", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Random texts over the characters the walks care about, compared with the
// plain walks: brackets the walks skip or meet unbalanced are the hard part.
TEST(Bracketing, AgreesWithThePlainWalksOnRandomTexts) {
  // Carets and round brackets are repeated to come up more often: 3 of the 24 characters are
  // carets and 4 are brackets.
  const std::string alphabet = "XYZEPxp0123.()()^^^+-&|S";
  std::mt19937 random(20261213);
  for (int round = 0; round < 60000; ++round) {
    std::string text;
    const int length = 1 + static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    std::string expected = text, actual = text;
    const bool expectedWhole = WalkEveryPower(expected);
    ASSERT_EQ(BracketEveryPower(actual), expectedWhole) << text;
    ASSERT_EQ(actual, expected) << text;
  }
}

TEST(Bracketing, LongChainsNestFully) {
  std::string chain = "Y=X";
  for (int i = 0; i < 50000; ++i) chain += "^2";
  ASSERT_TRUE(BracketEveryPower(chain));
  EXPECT_EQ(chain.substr(0, 5), "Y=(((");
  EXPECT_EQ(chain.substr(chain.size() - 6), "^2)^2)");
  // "Y=X" gives 3 characters, and each power adds "^2" and two brackets, so 200003 in all.
  EXPECT_EQ(chain.size(), 3u + 50000u * 4u);
}

}  // namespace
}  // namespace curvella
