/*
 * Checks, without any widget, the rules that say what a key does in a formula box. One set covers
 * key down, which yields a mark, a command, a swallowed key or a pass; the other covers typed
 * characters, which may insert a name or symbol or switch power mode. Both take the power and
 * table flags as arguments, so a case needs no set-up. The hint tests differ: a PowerHint carries
 * state from tick to tick, and the time is passed in as a number.
 */
#include "editor/formula_typing.h"

#include <gtest/gtest.h>

#include <cctype>

#include "editor/power_hint.h"

namespace curvella {
namespace {

struct KeyDownCase {
  const char* name;
  FormulaKey key;
  const char* pressed;  // the key with its modifiers, as the short-key table writes keys
  bool power;
  bool table;
  KeyDownRule rule;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the bytes of the struct.
void PrintTo(const KeyDownCase& c, std::ostream* os) { *os << c.name; }

class KeyDownTest : public ::testing::TestWithParam<KeyDownCase> {};

TEST_P(KeyDownTest, GivesTheRule) {
  const KeyDownCase& c = GetParam();
  // The action is looked up in the short-key table, so these cases depend on that table too:
  // Ctrl+N must end in AddEquation, while Ctrl+Shift+N has no action there and must pass.
  EXPECT_EQ(FormulaKeyDown(c.key, ActionOfKey(c.pressed), c.power, c.table), c.rule);
}

// The outer two flags tell the rules apart: the first is set for Shift and Ctrl pressed alone, the
// last for keys that must not be typed. A swallowed space therefore has the last flag set and no
// command.
constexpr KeyDownRule kMark{true, BoxCommand::None, false};
constexpr KeyDownRule kPass{false, BoxCommand::None, false};
constexpr KeyDownRule kSwallow{false, BoxCommand::None, true};
constexpr KeyDownRule Cmd(BoxCommand c) { return {false, c, true}; }

// The flags can change the rule of one key: Enter draws with or without the table flag but passes
// in power mode, and a space is swallowed unless the table flag is set.
INSTANTIATE_TEST_SUITE_P(
    Formula, KeyDownTest,
    ::testing::Values(KeyDownCase{"Shift", FormulaKey::Shift, "Shift", false, false, kMark},
                      KeyDownCase{"Ctrl", FormulaKey::Control, "Ctrl", false, false, kMark},
                      KeyDownCase{"EnterDraws", FormulaKey::Enter, "Return", false, false, Cmd(BoxCommand::Draw)},
                      KeyDownCase{"EnterDrawsFromTable", FormulaKey::Enter, "Return", false, true,
                                  Cmd(BoxCommand::Draw)},
                      KeyDownCase{"EnterInPowerModeIsTyped", FormulaKey::Enter, "Return", true, false, kPass},
                      KeyDownCase{"EscStops", FormulaKey::Escape, "Esc", false, false, Cmd(BoxCommand::StopDrawing)},
                      KeyDownCase{"SpaceSwallowed", FormulaKey::Space, "Space", false, false, kSwallow},
                      KeyDownCase{"SpaceTypedInTable", FormulaKey::Space, "Space", false, true, kPass},
                      KeyDownCase{"CtrlN", FormulaKey::Other, "Ctrl+N", false, false, Cmd(BoxCommand::AddEquation)},
                      KeyDownCase{"CtrlDelete", FormulaKey::Other, "Ctrl+Del", false, false, Cmd(BoxCommand::Clear)},
                      KeyDownCase{"CtrlPlus", FormulaKey::Other, "Ctrl++", false, false, Cmd(BoxCommand::ZoomIn)},
                      KeyDownCase{"CtrlEquals", FormulaKey::Other, "Ctrl+=", false, false, Cmd(BoxCommand::ZoomIn)},
                      KeyDownCase{"CtrlMinus", FormulaKey::Other, "Ctrl+-", false, false, Cmd(BoxCommand::ZoomOut)},
                      KeyDownCase{"CtrlX", FormulaKey::Other, "Ctrl+X", false, false, Cmd(BoxCommand::AxisCenter)},
                      KeyDownCase{"CtrlShiftN", FormulaKey::Other, "Ctrl+Shift+N", false, false, kPass},
                      KeyDownCase{"PlainPlusIsTyped", FormulaKey::Other, "+", false, false, kPass},
                      KeyDownCase{"PlainMinusIsTyped", FormulaKey::Other, "-", false, false, kPass},
                      KeyDownCase{"PlainX", FormulaKey::Other, "X", false, false, kPass},
                      KeyDownCase{"PlainDelete", FormulaKey::Other, "Del", false, false, kPass},
                      // The box's own editing and the window's keys pass through the box.
                      KeyDownCase{"CtrlC", FormulaKey::Other, "Ctrl+C", false, false, kPass},
                      KeyDownCase{"CtrlS", FormulaKey::Other, "Ctrl+S", false, false, kPass},
                      KeyDownCase{"F1", FormulaKey::Other, "F1", false, false, kPass}),
    [](const ::testing::TestParamInfo<KeyDownCase>& info) { return std::string(info.param.name); });

struct KeyPressCase {
  const char* name;
  char32_t ch;
  bool power;
  bool table;
  TypedKind kind;
  const char* text;
  // Set in the cases that insert text or enter power mode, clear for unchanged characters and for
  // leaving power mode.
  bool sound;
};

void PrintTo(const KeyPressCase& c, std::ostream* os) { *os << c.name; }

class KeyPressTest : public ::testing::TestWithParam<KeyPressCase> {};

TEST_P(KeyPressTest, GivesTheRule) {
  const KeyPressCase& c = GetParam();
  const KeyPressRule rule = FormulaKeyPress(c.ch, c.power, c.table);
  EXPECT_EQ(rule.kind, c.kind);
  EXPECT_EQ(rule.text, c.text);
  EXPECT_EQ(rule.clickSound, c.sound);
  // A refresh is expected even for a character left unchanged; leaving power mode is the one
  // exception.
  EXPECT_EQ(rule.refreshSettings, c.kind != TypedKind::LeavePowerMode);
}

// Power mode does not stop completion, so a raised s still gives sin, but the table flag does, so
// s stays s. A second caret in power mode is left as a plain character, and Enter leaves power
// mode even with the table flag set.
INSTANTIATE_TEST_SUITE_P(
    Formula, KeyPressTest,
    ::testing::Values(KeyPressCase{"s", 's', false, false, TypedKind::Insert, "sin", true},
                      KeyPressCase{"S", 'S', false, false, TypedKind::Insert, "sin", true},
                      KeyPressCase{"c", 'c', false, false, TypedKind::Insert, "cos", true},
                      KeyPressCase{"t", 't', false, false, TypedKind::Insert, "tan", true},
                      KeyPressCase{"b", 'b', false, false, TypedKind::Insert, "bs", true},
                      KeyPressCase{"M", 'M', false, false, TypedKind::Insert, "mod", true},
                      KeyPressCase{"sRaised", 's', true, false, TypedKind::Insert, "sin", true},
                      KeyPressCase{"a", 'a', false, false, TypedKind::Unchanged, "", false},
                      KeyPressCase{"l", 'l', false, false, TypedKind::Unchanged, "", false},
                      KeyPressCase{"n", 'n', false, false, TypedKind::Unchanged, "", false},
                      KeyPressCase{"p", 'p', false, false, TypedKind::Insert, "\u03C0", true},
                      KeyPressCase{"P", 'P', false, false, TypedKind::Insert, "\u03C0", true},
                      KeyPressCase{"r", 'r', false, false, TypedKind::Insert, "\u221A", true},
                      KeyPressCase{"Caret", '^', false, false, TypedKind::EnterPowerMode, "", true},
                      KeyPressCase{"CaretRaised", '^', true, false, TypedKind::Unchanged, "", false},
                      KeyPressCase{"EnterRaised", '\r', true, false, TypedKind::LeavePowerMode, "", false},
                      KeyPressCase{"EnterRaisedInTable", '\r', true, true, TypedKind::LeavePowerMode, "", false},
                      KeyPressCase{"sInTable", 's', false, true, TypedKind::Unchanged, "", false},
                      KeyPressCase{"pInTable", 'p', false, true, TypedKind::Unchanged, "", false},
                      KeyPressCase{"Digit", '2', true, false, TypedKind::Unchanged, "", false}),
    [](const ::testing::TestParamInfo<KeyPressCase>& info) {
      std::string n = info.param.name;
      // Upper-case cases need distinct names from their lower-case twins.
      if (n.size() == 1 && std::isupper(static_cast<unsigned char>(n[0]))) n = "Upper" + n;
      return n;
    });

TEST(PowerHint, TypedOnceAfterFourSecondsInPowerMode) {
  PowerHint hint;
  EXPECT_FALSE(PowerHintTick(hint, true, 0));  // not armed
  ArmPowerHint(hint, 1000);
  // Armed at 1000, the hint is still silent at 5000, exactly 4000 later, and fires at 5100;
  // reaching the limit is not enough.
  EXPECT_FALSE(PowerHintTick(hint, true, 5000));
  EXPECT_TRUE(PowerHintTick(hint, true, 5100));
  // Firing disarms it, so the tick at 9000 stays silent although power mode is still on.
  EXPECT_FALSE(PowerHintTick(hint, true, 9000));
}

TEST(PowerHint, LeavingPowerModeDisarms) {
  PowerHint hint;
  ArmPowerHint(hint, 0);
  EXPECT_FALSE(PowerHintTick(hint, false, 100));
  // 6000 is past the wait counted from arming at 0, so a true here would mean that the tick
  // outside power mode had not disarmed the hint.
  EXPECT_FALSE(PowerHintTick(hint, true, 6000));
}

}  // namespace
}  // namespace curvella
