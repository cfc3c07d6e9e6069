/*
 * Runs equation texts through the compiler with a LanguageFixture and checks the slots, the fault
 * flag and the messages that result. Two tables hold the bulk of the single-box cases: Tokens for
 * accepted texts and Faults for refused ones. The separate tests cover what a table row cannot
 * show, such as passes over several boxes, size limits and classifying without building programs.
 * The fixture's Compile and CompileBoxes leave faults in prompts, while tests that call
 * CompileEquations directly set up the boxes themselves and get faults only through the sink they
 * pass.
 */
#include "language/compiler.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "support/language_fixture.h"

namespace curvella {
namespace {

using testing::LanguageFixture;

// Token codes joined by blanks, numbers shown by value.
std::string TokenList(const EqSlot& s) {
  std::string out;
  // Tokens are counted from 1 and TokCount is one past the last, so a slot without tokens has
  // TokCount 1 and gives an empty list.
  for (int k = 1; k < s.TokCount; ++k) {
    if (!out.empty()) out += ' ';
    out += s.Tok[k] == TokenCode::Number ? "#" + GeneralNumberText(s.Num[k]) : std::string(TokenText(s.Tok[k]));
  }
  return out;
}

// text is the form kept in the slot: upper case, without blanks, with powers bracketed and with a
// left side added to a bare expression. type is the expected EqType as a number.
struct TokenCase {
  const char* name;
  const char* source;
  const char* text;
  const char* tokens;
  int type;
};

// Without this, a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

class Tokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(Tokens, CompileToTheExpectedForm) {
  const TokenCase& c = GetParam();
  LanguageFixture t;
  // The message list is tested first because taking element 0 of an empty vector is undefined.
  ASSERT_TRUE(t.Compile(c.source)) << (t.prompts.messages.empty() ? "" : t.prompts.messages[0].text);
  EXPECT_EQ(t.Slot().Text, c.text);
  EXPECT_EQ(TokenList(t.Slot()), c.tokens);
  EXPECT_EQ(t.Slot().EqType, c.type);
}

// In FunctionPowerInside the base of the power is the group "(X)", so the square applies to the
// argument and not to the sine. Numbers have single precision, which is why 0.1 shows as
// 0.100000001490116, and 1.2.3 is read as 1.2. '|' and '&' come out as an opening and a closing
// bracket. ModBetweenVariables keeps type 1 although Y also stands on the right, whereas "y^(2)=x"
// is type 2 because its left side is more than a lone Y.
INSTANTIATE_TEST_SUITE_P(
    Compiler, Tokens,
    ::testing::Values(
        TokenCase{"PowerBracketedPlusImplicitTimes", "y=x^(2)+3x", "Y=(X^(2))+3X", "Y = ( X ^ ( #2 ) ) + #3 X", 1},
        TokenCase{"DecimalPower", "y=2.5^(2)", "Y=(2.5^(2))", "Y = ( #2.5 ^ ( #2 ) )", 1},
        TokenCase{"FunctionPowerInside", "y=sin(x)^(2)", "Y=SIN((X)^(2))", "Y = S ( ( X ) ^ ( #2 ) )", 1},
        TokenCase{"BareExpression", "x", "Y=X", "Y = X", 1},
        TokenCase{"FunctionWithoutBrackets", "sinx", "Y=SINX", "Y = S X", 1},
        TokenCase{"FunctionWithBrackets", "sin(x)", "Y=SIN(X)", "Y = S ( X )", 1},
        TokenCase{"ModBetweenVariables", "x mod y", "Y=XMODY", "Y = X M Y", 1},
        TokenCase{"AbsoluteBars", "y=|x+1&", "Y=|X+1&", "Y = ( X + #1 )", 1},
        TokenCase{"LeadingZerosAndSecondPoint", "y=007+1.2.3", "Y=007+1.2.3", "Y = #7 + #1.20000004768372", 1},
        TokenCase{"AllFunctionNames", "y=asin x+acos x+atan x+log x+ln x+abs x+tan x+cos x",
                  "Y=ASINX+ACOSX+ATANX+LOGX+LNX+ABSX+TANX+COSX",
                  "Y = As X + Ac X + At X + Log X + Ln X + A X + T X + C X", 1},
        TokenCase{"RootSign", "y=2\xD6(9)", "Y=2\xD6(9)", "Y = #2 R ( #9 )", 1},
        TokenCase{"PiAndE", "y=2p+e", "Y=2P+E", "Y = #2 #3.14159202575684 + #2.71828198432922", 1},
        TokenCase{"ImplicitCircle", "x^(2)+y^(2)=25", "(X^(2))+(Y^(2))=25", "( X ^ ( #2 ) ) + ( Y ^ ( #2 ) ) = #25", 2},
        TokenCase{"ImplicitSquareOfY", "y^(2)=x", "(Y^(2))=X", "( Y ^ ( #2 ) ) = X", 2},
        TokenCase{"Explicit3D", "z=x*y", "Z=X*Y", "Z = X * Y", 3},
        TokenCase{"Implicit3D", "x+y+z=1", "X+Y+Z=1", "X + Y + Z = #1", 4},
        TokenCase{"PowerOfPower", "y=x^(2)^(3)", "Y=((X^(2))^(3))", "Y = ( ( X ^ ( #2 ) ) ^ ( #3 ) )", 1},
        TokenCase{"SinglePrecisionTenth", "y=0.1", "Y=0.1", "Y = #0.100000001490116", 1}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

// A bare expression gets "Y=" in the flat view, as in the BareExpression case, and "Z=" here,
// which also changes its type.
TEST(Compiler, TheViewChoosesTheDefaultPrefix) {
  LanguageFixture t;
  t.view3D = true;
  ASSERT_TRUE(t.Compile("x^(2)"));
  EXPECT_EQ(t.Slot().Text, "Z=(X^(2))");
  EXPECT_EQ(t.Slot().EqType, EqExplicit3D);
}

// Most of these letters drop by 0x20, but 0xFF becomes 0x9F, 0x9A becomes 0x8A and 0xF7 has no
// capital, so a plain subtraction would not do. 0xF6 turns into 0xD6, the byte the RootSign case
// uses for the root.
TEST(Compiler, UpperCaseCoversTheWholeCodePage) {
  EXPECT_EQ(UpperCaseText("abc\xE9\xF6\xF7\xFF\x9A"), "ABC\xC9\xD6\xF7\x9F\x8A");
}

// message leaves out the "Error in equation 1: " prefix, which the test adds.
struct FaultCase {
  const char* name;
  const char* source;
  const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, ReportTheLastFaultOfTheBox) {
  LanguageFixture t;
  EXPECT_FALSE(t.Compile(GetParam().source));
  EXPECT_EQ(t.eval.EqError, -1);
  // Exactly one message is expected, even for a text such as "=x" or "x+*y" where several rules
  // could object.
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, std::string("Error in equation 1: ") + GetParam().message);
  EXPECT_EQ(t.prompts.messages[0].title, "Equation Error");
  EXPECT_EQ(t.prompts.messages[0].icon, PromptIcon::Warning);
}

// A sign straight after another operator is refused, so "y=x*-2" fails here while "y=x*(-2)" is
// accepted in AcceptedNearMisses. Blanks do not separate names, so "sin cos x" is reported as the
// one function 'SINCOS'.
INSTANTIATE_TEST_SUITE_P(
    Compiler, Faults,
    ::testing::Values(
        FaultCase{"EmptyRightSide", "y=",
                  "The end of equation is invalid! An expression is expect on the right side of function or operator."},
        FaultCase{"EmptyLeftSide", "=x", "The left and right side of = sign cannot be empty!"},
        FaultCase{"DoubleEquals", "y==x", "The left and right side of = sign cannot be empty!"},
        FaultCase{"TwoEqualsSigns", "y=x=1", "There are too many = signs in the equation!"},
        FaultCase{"TwoOperators", "x+*y",
                  "Before and after the operator * there must be a numeric or variable expression!"},
        FaultCase{"MinusAfterTimes", "y=x*-2",
                  "Before and after the operator - there must be a numeric or variable expression!"},
        FaultCase{"MinusAfterPower", "y=2^-x",
                  "Before and after the operator - there must be a numeric or variable expression!"},
        FaultCase{"ModWithoutLeftSide", "y=(mod x)",
                  "Before and after the operator MOD there must be a numeric or variable expression!"},
        FaultCase{"UnknownFunction", "y=sec x", "The function 'SEC' is not supported!"},
        FaultCase{"TwoFunctionsRunTogether", "y=sin cos x", "The function 'SINCOS' is not supported!"},
        FaultCase{"FunctionOfXX", "y=sinxx", "The function 'SINX' is not supported!"},
        FaultCase{"FunctionOfPi", "y=sinp", "The function 'SINP' is not supported!"},
        FaultCase{"Semicolon", "y=x;2", "The character ';' is not an acceptable character in equations!"},
        FaultCase{"Tab", "y=x\t", "The character '\t' is not an acceptable character in equations!"},
        FaultCase{"OpenBracketAtEnd", "y=(x+",
                  "The end of equation is invalid! An expression is expect on the right side of function or operator."},
        FaultCase{"NumberTooLarge", "y=99999999999999999999999999999999999999999",
                  "The number 99999999999999999999999999999999999999999 is too large!"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Past the range of a double the reader gives no number at all; that must
// still read as too large, not as 0.
TEST(Compiler, NumbersOfAnyLengthPastTheRangeAreTooLarge) {
  // 40 and 308 zeros still fit a double, but 1e40 is already past the single-precision limit of
  // about 3.4e38. From 309 zeros on, even a double cannot hold the number.
  for (int zeros : {40, 308, 309, 400, 5000}) {
    const std::string number = "1" + std::string(static_cast<std::size_t>(zeros), '0');
    LanguageFixture t;
    EXPECT_FALSE(t.Compile("y=" + number)) << zeros;
    EXPECT_EQ(t.prompts.Texts().at(0), "Error in equation 1: The number " + number + " is too large!") << zeros;
  }
  // The opposite end is no fault: 1e-401 is too small for a double, yet the text compiles.
  LanguageFixture small;
  EXPECT_TRUE(small.Compile("y=0." + std::string(400, '0') + "1"));
}

// A group left open at the end is accepted when it ends in an operand, as in "y=(x"; "y=(x+" in
// the fault table fails for its missing operand.
TEST(Compiler, AcceptedNearMisses) {
  for (const char* ok : {"y=x*(-2)", "y=(x", "y=-x", "y=x^(-x)"}) {
    LanguageFixture t;
    EXPECT_TRUE(t.Compile(ok)) << ok;
  }
}

TEST(Compiler, PowerFaultIsShownBeforeTheTokenisersMessage) {
  LanguageFixture t;
  // Only the power message appears, since the tokeniser accepts the unclosed bracket. The text
  // "y=x^" below breaks both rules and gives two messages, so tokenising goes on after a power
  // fault.
  EXPECT_FALSE(t.CompileBoxes({"y=1", "y=x^((2)", "y=x"}));
  ASSERT_EQ(t.prompts.messages.size(), 1u);
  EXPECT_EQ(t.prompts.messages[0].text, "Error in Equation2: Invalid use of power ^ sign!");

  LanguageFixture both;
  EXPECT_FALSE(both.Compile("y=x^"));
  EXPECT_EQ(both.prompts.Texts(),
            (std::vector<std::string>{"Error in Equation1: Invalid use of power ^ sign!",
                                      "Error in equation 1: The end of equation is invalid! An expression is expect "
                                      "on the right side of function or operator."}));
}

TEST(Compiler, AFaultStopsThePassAndKeepsLaterSlots) {
  LanguageFixture t;
  ASSERT_TRUE(t.CompileBoxes({"y=1", "y=2", "y=3"}));
  // A full pass sets LastScanned to 21 even with three boxes in use. It is then reset to 0 to show
  // that a pass stopped by a fault does not set it.
  EXPECT_EQ(t.equations.LastScanned, 21);
  t.equations.LastScanned = 0;
  t.equations.boxes[1].sourceText = "y=x;";
  t.equations.boxes[2].sourceText = "y=x";
  EXPECT_FALSE(CompileEquations(t.equations, t.eval, false, nullptr));
  EXPECT_TRUE(t.prompts.messages.empty());
  // The third box now says "y=x", but the pass stopped at the second, so its slot still holds the
  // earlier compile.
  EXPECT_EQ(t.Slot(2).Text, "Y=3");
  EXPECT_EQ(t.equations.LastScanned, 0);
}

TEST(Compiler, EmptyBoxesAndTablesAreNotCompiled) {
  LanguageFixture t;
  ASSERT_TRUE(t.Compile("y=x"));
  t.equations.boxes[0].sourceText = "";
  t.Slot(1).EqType = EqTable;
  t.equations.boxes[1].ticked = true;
  // This text would be a fault if it were read, so the successful pass shows that a table's source
  // is skipped.
  t.equations.boxes[1].sourceText = "garbage;";
  ASSERT_TRUE(CompileEquations(t.equations, t.eval, false, nullptr));
  // An emptied box does not keep its old equation: the slot goes back to no tokens and no type.
  EXPECT_EQ(t.Slot().TokCount, 1);
  EXPECT_EQ(t.Slot().EqType, EqUnclassified);
  EXPECT_EQ(t.Slot().Tok[1], TokenCode::Number);
  EXPECT_EQ(t.Slot(1).EqType, EqTable);
}

TEST(Compiler, MoreThan2000TokensIsASyntaxFault) {
  // "y=-1" makes 4 tokens and each "+x" makes 2, so 4 + 998 * 2 = 2000 is exactly the limit. One
  // more "+x" goes over it.
  std::string text = "y=-1";
  for (int i = 0; i < 998; ++i) text += "+x";
  LanguageFixture ok;
  EXPECT_TRUE(ok.Compile(text));
  EXPECT_EQ(ok.Slot().TokCount, 2001);
  LanguageFixture t;
  EXPECT_FALSE(t.Compile(text + "+x"));
  EXPECT_EQ(t.prompts.Texts().at(0),
            "Error in equation 1: The equation is too long! An equation may hold at most 2000 tokens.");
}

// A render picks its view from the types before the pass compiles: they,
// the fault flag and the tokens are the compile's, with no program built.
TEST(Compiler, ClassifyingReadsAsTheCompileWithoutPrograms) {
  // The first list mixes types and has an empty box in the middle; the second has a fault in its
  // second box, so both passes must stop at the same slot.
  const std::vector<std::vector<std::string>> cases{
      {"y=x", "z=x*y", "x^2+y^2+z^2=9", "", "x^2+y^2=4", "x*y"},
      {"z=x*y", "y=x;", "y=x"},
  };
  for (const std::vector<std::string>& boxes : cases) {
    LanguageFixture compiled, classified;
    const bool compiledOk = compiled.CompileBoxes(boxes);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      classified.equations.boxes[i].sourceText = boxes[i];
      classified.equations.boxes[i].ticked = true;
    }
    EXPECT_EQ(ClassifyEquations(classified.equations, classified.eval, false), compiledOk);
    EXPECT_EQ(classified.eval.EqError, compiled.eval.EqError);
    EXPECT_EQ(classified.equations.LastScanned, compiled.equations.LastScanned);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EqSlot& slot = classified.Slot(static_cast<int>(i));
      EXPECT_EQ(slot.Compiled, CompiledEquation{}) << boxes[i];
      // With the programs copied over, the comparison of whole slots below covers every other
      // field the slot's equality looks at.
      slot.Compiled = compiled.Slot(static_cast<int>(i)).Compiled;
      EXPECT_EQ(slot, compiled.Slot(static_cast<int>(i))) << boxes[i];
    }
  }
}

// The compile reads SourceText as the caller left it and never shows a
// message: a fault is flagged, and handed over only when a sink is given.
TEST(Compiler, FaultsGoToTheSinkOnly) {
  LanguageFixture t;
  t.equations.boxes[0].ticked = true;
  t.equations.boxes[0].sourceText = "y=x;";
  EXPECT_FALSE(CompileEquations(t.equations, t.eval, false, nullptr));
  EXPECT_EQ(t.eval.EqError, -1);
  // Qualified because the test class Faults above hides the compiler's type of the same name.
  curvella::Faults faults;
  EXPECT_FALSE(CompileEquations(t.equations, t.eval, false, &faults));
  EXPECT_EQ(faults,
            (curvella::Faults{{"Error in equation 1: The character ';' is not an acceptable character in equations!",
                               "Equation Error", PromptIcon::Warning}}));
  EXPECT_TRUE(t.prompts.messages.empty());
  t.equations.boxes[0].sourceText = "x2";
  faults.clear();
  // The third argument chooses the 3D view, so the bare "x2" gets "Z=". The sink was cleared
  // first, so finding it empty shows that a good compile adds nothing.
  ASSERT_TRUE(CompileEquations(t.equations, t.eval, true, &faults));
  EXPECT_TRUE(faults.empty());
  EXPECT_EQ(t.Slot().Text, "Z=X2");
}

// The result is an index counted from 0, or -1 when nothing is found. Box 3 is found while
// LastScanned is 21 but not once it is 2, although it is still ticked.
TEST(EquationTable, FirstSelectedEqCountsTablesAndStopsAtLastScanned) {
  LanguageFixture t;
  auto& table = t.equations;
  table.boxes[0].ticked = false;
  table.LastScanned = 21;
  EXPECT_EQ(FirstSelectedEq(table), -1);
  table.boxes[3].ticked = true;
  table.boxes[3].equation.EqType = EqTable;
  EXPECT_EQ(FirstSelectedEq(table), 3);
  table.LastScanned = 2;
  EXPECT_EQ(FirstSelectedEq(table), -1);
}

}  // namespace
}  // namespace curvella
