/*
 * Runs the equation checks and the tool check on fixture boxes and compares the faults they
 * return, once shown as prompts, with the expected text, title and icon. Two helpers join a check
 * to ShowFaults and hand its verdict on, so a test sees both the result and the messages. Recorded
 * messages pile up in the fixture, so each table row and tool case builds a new one before
 * counting them.
 */
#include "plot/check_equations.h"

#include <gtest/gtest.h>

#include "support/plot_fixture.h"

namespace curvella {
namespace {

using testing::PlotFixture;

// The checks return their faults; shown through the recorded prompts they
// read as the window shows them.
bool Check(PlotFixture& t) {
  Faults faults;
  const bool passed = CheckEquations(t.equations, t.modes, faults);
  // Shown even when the check passed, so a fault reported alongside a true result still reaches
  // the recorded messages and fails the test.
  ShowFaults(t.prompts, faults);
  return passed;
}

// No compile precedes this call in the tests below, which set only a box's source text: "z=x" must
// be recognised as 3D from that text even while the view is 2D.
bool ToolCheck(PlotFixture& t, const std::string& tool) {
  Faults faults;
  const bool available = CheckToolAvailable(t.equations, t.eval, t.view.View3D, t.transform, tool, faults);
  ShowFaults(t.prompts, faults);
  return available;
}

struct CheckCase {
  const char* name;
  const char* equation;
  CalcMode mode2D;
  const char* message;  // empty when the check passes
};

// GoogleTest finds this overload by argument type and prints the case name in failures instead of
// the struct's raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class CheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckTable, ShowsTheFirstFault) {
  const CheckCase& c = GetParam();
  PlotFixture t;
  t.modes.Mode2D = c.mode2D;
  // The valid "y=x" takes the first box, so the tested equation is the second and its messages
  // must say 2. Compiling has to succeed even for "y=(x+1", since unbalanced brackets are left for
  // the check to report.
  ASSERT_TRUE(t.CompileBoxes({"y=x", c.equation}));
  const bool passed = Check(t);
  EXPECT_EQ(passed, std::string(c.message).empty());
  if (passed) {
    EXPECT_TRUE(t.prompts.messages.empty());
  } else {
    // Exactly one message is required, and the assertion stops the test before messages[0] could
    // be read from an empty list.
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_EQ(t.prompts.messages[0].text, c.message);
    EXPECT_EQ(t.prompts.messages[0].title, "Equation Error");
    EXPECT_EQ(t.prompts.messages[0].icon, PromptIcon::Warning);
  }
}

const char* kSimple2D =
    "Error in Equations number2: The equation does not start with 'y=' and therefore requires advanced "
    "computations. Please enable advanced or automatic mode from Calculations dialog box.";

// In "y=x)+(1" the brackets balance in number, one of each, but the depth falls to -1 at the
// first, so their order matters too. The same circle equation runs in all four modes, and just
// Simple refuses it.
INSTANTIATE_TEST_SUITE_P(
    CheckEquations, CheckTable,
    ::testing::Values(
        CheckCase{"MissingRightBracket", "y=(x+1", CalcMode::Automatic,
                  "Error in Equation2: missing right parenthesis ')'"},
        CheckCase{"UnexpectedCloseBracket", "y=x)+(1", CalcMode::Automatic,
                  "Error in Equations number2: unexpected close parenthesis ')'"},
        // Blanks vanish before tokenising, so only a line break keeps two names apart.
        CheckCase{"FunctionNamesSideBySide", "y=sin\rcos x", CalcMode::Automatic,
                  "Error in Equations number2: 'SC' is not valid! An operator or number between them is missing!"},
        CheckCase{"ModBeforeFunction", "y=x mod\rsin x", CalcMode::Automatic,
                  "Error in Equations number2: 'MS' is not valid! An operator or number between them is missing!"},
        CheckCase{"NestedFunctions", "y=sin(cos x)", CalcMode::Automatic, ""},
        CheckCase{"FunctionsWithTimesAndPlus", "y=2*sin x+ln x", CalcMode::Automatic, ""},
        CheckCase{"ImplicitInSimpleMode", "x^(2)+y^(2)=1", CalcMode::Simple, kSimple2D},
        CheckCase{"ImplicitInAutomaticMode", "x^(2)+y^(2)=1", CalcMode::Automatic, ""},
        CheckCase{"ImplicitInAdvancedMode", "x^(2)+y^(2)=1", CalcMode::Advanced, ""},
        CheckCase{"ImplicitInReliableMode", "x^(2)+y^(2)=1", CalcMode::Reliable, ""},
        CheckCase{"ExplicitInReliableMode", "y=x^(2)", CalcMode::Reliable, ""},
        CheckCase{"ExplicitInSimpleMode", "y=x^(2)", CalcMode::Simple, ""}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST(CheckEquations, Simple3DRefusesImplicitSurfacesAndTablesAreSkipped) {
  PlotFixture t;
  t.modes.Mode3D = CalcMode::Simple;
  ASSERT_TRUE(t.CompileBoxes({"x+y+z=1"}));
  // Ticked and turned into a table by hand after the compile, so this box joins the check although
  // no text was passed for it.
  t.equations.boxes[1].ticked = true;
  t.Slot(1).EqType = EqTable;
  EXPECT_FALSE(Check(t));
  EXPECT_EQ(t.prompts.messages.at(0).text,
            "Error in Equations number1: The equation does not start with 'z=' and therefore requires advanced "
            "computations. Please enable advanced or automatic mode from Calculations dialog box.");
}

// The tool's name opens the refusal, so "Slope" gives "Slope Tool is not available". Either a 3D
// equation or the 3D view is enough to refuse, while a ticked box with empty text is accepted.
TEST(CheckToolAvailable, RefusesWithTheToolsName) {
  struct Case {
    const char* equation;
    bool view3D;
    bool transformed;
    const char* message;
  } cases[] = {
      {"y=x", false, false, ""},
      {"", false, false, ""},
      {"z=x", false, false, "Slope Tool is not available in 3D mode!"},
      {"y=x", true, false, "Slope Tool is not available in 3D mode!"},
      {"y=x", false, true, "Slope Tool is not available for graphs that are transformed by Matrix or Rotation tools!"},
  };
  for (const auto& c : cases) {
    PlotFixture t;
    t.view.View3D = c.view3D;
    // The flag is a number rather than a bool: -1 switches the transformation on here and 0 leaves
    // it off.
    t.transform.Transform2DOn = c.transformed ? -1 : 0;
    t.equations.boxes[0].sourceText = c.equation;
    EXPECT_EQ(ToolCheck(t, "Slope"), std::string(c.message).empty()) << c.equation;
    if (*c.message) {
      ASSERT_EQ(t.prompts.messages.size(), 1u);
      EXPECT_EQ(t.prompts.messages[0].text, c.message);
      EXPECT_EQ(t.prompts.messages[0].title, "Curvella");
    }
  }
  PlotFixture none;
  // A new fixture has its first box ticked, so it must be unticked to reach the case with nothing
  // selected, whose message leaves out the tool's name.
  none.equations.boxes[0].ticked = false;
  EXPECT_FALSE(ToolCheck(none, "Trace"));
  EXPECT_EQ(none.prompts.Texts(), std::vector<std::string>{"No equation is selected!"});
}

TEST(InvalidInput, SharedMessageBoxes) {
  PlotFixture t;
  ShowInvalidEntry(t.prompts, "Invalid Range Value!");
  ShowInvalidOperation(t.prompts, "Nothing to do!");
  ASSERT_EQ(t.prompts.messages.size(), 2u);
  EXPECT_EQ(t.prompts.messages[0].title, "Invalid Entry");
  EXPECT_EQ(t.prompts.messages[0].icon, PromptIcon::Error);
  EXPECT_EQ(t.prompts.messages[1].title, "Invalid Operation");
  EXPECT_EQ(t.prompts.messages[1].icon, PromptIcon::Warning);
}

}  // namespace
}  // namespace curvella
