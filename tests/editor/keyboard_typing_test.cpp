/*
 * Pins down what one key press on the equation keyboard's display does, given the character, the
 * power mode and the number of generated keys still on their way. Each row compares the whole
 * returned rule.
 */
#include "editor/keyboard_typing.h"

#include <gtest/gtest.h>

#include "editor/formula_typing.h"

namespace curvella {
namespace {

using K = ScreenKeyKind;

TEST(ScreenKeyPress, RulesInOrder) {
  const struct {
    const char* name;
    char32_t ch;
    bool power;
    // The number in the expected rule is this count after the key: a fresh 's' sends "in" and
    // returns 2, while an 's' arriving with 1 pending passes as it is and returns 0, so generated
    // letters are not completed again.
    int pending;
    ScreenKeyRule expected;
  } cases[] = {
      {"s sends in", 's', false, 0, {K::Unchanged, {}, "in", 2, true}},
      {"C sends os", 'C', false, 0, {K::Unchanged, {}, "os", 2, true}},
      {"t sends an", 't', false, 0, {K::Unchanged, {}, "an", 2, true}},
      {"b sends s", 'b', false, 0, {K::Unchanged, {}, "s", 1, true}},
      {"m sends od", 'm', false, 0, {K::Unchanged, {}, "od", 2, true}},
      {"sent letter passes", 's', false, 1, {K::Unchanged, {}, {}, 0, false}},
      {"sent caret passes", '^', false, 2, {K::Unchanged, {}, {}, 1, false}},
      {"p is pi even while sending", 'p', false, 2, {K::Insert, PiSign, {}, 2, true}},
      {"R is one root", 'R', false, 0, {K::Insert, RootSign, {}, 0, true}},
      {"caret raises", '^', false, 0, {K::EnterPowerMode, {}, {}, 0, false}},
      {"caret in power is typed", '^', true, 0, {K::Unchanged, {}, {}, 0, false}},
      {"Enter in power lowers", '\r', true, 1, {K::LeavePowerMode, {}, {}, 1, false}},
      {"Enter at base line does nothing", '\r', false, 0, {K::Ignore, {}, {}, 0, false}},
      {"other keys typed", '7', false, 0, {K::Unchanged, {}, {}, 0, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenKeyPress(c.ch, c.power, c.pending), c.expected) << c.name;
}

}  // namespace
}  // namespace curvella
