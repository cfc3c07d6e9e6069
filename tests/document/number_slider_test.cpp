/*
 * Covers how a slider turns a step index into a value, writes it into a box's characters and stays
 * with its number through later edits. A span of first character and length ties the slider to the
 * number; positions count parsed characters, in which the ^ and | of the markup take no place.
 * Writing can change the length, so it hands back a new span that the next write has to use.
 * Playing moves a step index and a direction, and the value's text is made from the index
 * afterwards.
 */
#include "document/number_slider.h"

#include <gtest/gtest.h>

#include "document/box_markup.h"
#include "document/slider_document.h"

namespace curvella {
namespace {

constexpr const char* Circle = "x^2|+y^2|=2^2|";
// The fields are min, max, step, speed and ends. (5 - 1) / 0.1 makes 40 the last step, so there
// are 41 values.
const SliderSettings OneToFive{1, 5, 0.1, 10, SliderEnds::Once};

struct ValueCase {
  double value;
  const char* text;
};

class ValueTexts : public ::testing::TestWithParam<ValueCase> {};

// Never an exponent: 1E-05 would read as 1, e, minus 5 in an equation.
TEST_P(ValueTexts, AreTheShortestPlainDecimal) { EXPECT_EQ(ValueText(GetParam().value), GetParam().text); }

// As a double, 0.1 + 0.2 is 0.30000000000000004, so the text must drop such noise; 1e20 is written
// out in full and -0.0 loses its sign.
INSTANTIATE_TEST_SUITE_P(NumberSlider, ValueTexts,
                         ::testing::Values(ValueCase{1 + 27 * 0.1, "3.7"}, ValueCase{0.1 + 0.2, "0.3"},
                                           ValueCase{-2.5, "-2.5"}, ValueCase{1e-5, "0.00001"},
                                           ValueCase{1e20, "100000000000000000000"}, ValueCase{-0.0, "0"},
                                           ValueCase{5, "5"}));

// 1 + k × 0.1 carries binary noise; the text is what a user would type.
TEST(NumberSlider, EveryStepOfARangeIsWrittenAsTyped) {
  ASSERT_EQ(LastStep(OneToFive), 40);
  for (int k = 0; k <= 40; ++k) {
    const std::string text = ValueText(StepValue(OneToFive, k));
    const std::size_t point = text.find('.');
    // One digit at most may follow the point: in "3.7" the point is at 1 and the size is 3. Whole
    // values such as "2" have no point.
    EXPECT_TRUE(point == std::string::npos || point + 2 == text.size()) << text;
    EXPECT_NEAR(std::stod(text), 1 + k / 10.0, 1e-12);
  }
  EXPECT_EQ(ValueText(StepValue(OneToFive, 27)), "3.7");
  EXPECT_EQ(ValueText(StepValue(OneToFive, 40)), "5");
}

struct SpanCase {
  const char* markup;
  std::size_t position;
  std::optional<NumberSpan> span;
};

class NumbersAt : public ::testing::TestWithParam<SpanCase> {};

TEST_P(NumbersAt, TakeTheRunAndTheSignThatBelongsToIt) {
  EXPECT_EQ(NumberAt(EquationFromMarkup(GetParam().markup), GetParam().position), GetParam().span);
}

// In "y=12.5*x" position 3 lies inside the number, whose run starts at 2 and is 4 long, point
// included. A minus belongs to the number after "=", after an opening bracket or at the start of a
// raised run, but not after an operand as in x-2. A point without digits is no number.
INSTANTIATE_TEST_SUITE_P(NumberSlider, NumbersAt,
                         ::testing::Values(SpanCase{Circle, 6, NumberSpan{6, 1}},  // the base, not its raised exponent
                                           SpanCase{Circle, 7, NumberSpan{6, 1}},  // a caret just after it
                                           SpanCase{Circle, 1, NumberSpan{1, 1}},  // a raised exponent alone
                                           SpanCase{"y=12.5*x", 3, NumberSpan{2, 4}},
                                           SpanCase{"y=-2*x", 3, NumberSpan{2, 2}},
                                           SpanCase{"y=x-2", 4, NumberSpan{4, 1}},    // a subtraction keeps its minus
                                           SpanCase{"y=x^-2|", 4, NumberSpan{3, 2}},  // the sign opening a raised run
                                           SpanCase{"y=sin(-3)", 7, NumberSpan{6, 2}}, SpanCase{"y=x", 2, std::nullopt},
                                           SpanCase{"y=x.", 3, std::nullopt}));

struct WriteCase {
  const char* markup;
  std::size_t position;
  double value;
  const char* written;
};

class WrittenValues : public ::testing::TestWithParam<WriteCase> {};

// The text stays an equation the language accepts: a minus that would
// follow an operator is bracketed.
TEST_P(WrittenValues, KeepTheRaiseAndAcceptedText) {
  const BoxText chars = EquationFromMarkup(GetParam().markup);
  NumberSpan written;
  // Each position in the table must lie on a number, because the result of NumberAt is
  // dereferenced at once.
  const BoxText out = WriteValue(chars, *NumberAt(chars, GetParam().position), GetParam().value, written);
  EXPECT_EQ(EquationMarkup(out), GetParam().written);
  EXPECT_EQ(SpanValue(out, written), GetParam().value);
}

// In "y=x*2" the -3 follows an operator and gets brackets; after "=" or at the start of a raised
// run it stands bare. In "y=-2*x" the span {2, 2} includes the minus, so writing 0.5 removes the
// sign as well.
INSTANTIATE_TEST_SUITE_P(NumberSlider, WrittenValues,
                         ::testing::Values(WriteCase{Circle, 6, 3.7, "x^2|+y^2|=3.7^2|"},
                                           WriteCase{Circle, 1, 3, "x^3|+y^2|=2^2|"},
                                           WriteCase{"y=2*x", 2, -3, "y=-3*x"}, WriteCase{"y=x*2", 4, -3, "y=x*(-3)"},
                                           WriteCase{"y=x^2|", 3, -1, "y=x^-1|"},
                                           WriteCase{"y=-2*x", 3, 0.5, "y=0.5*x"}));

TEST(NumberSlider, NegativeValuesReadBackFromTheirBrackets) {
  const BoxText chars = EquationFromMarkup("y=x*2");
  NumberSpan written;
  const BoxText out = WriteValue(chars, *NumberAt(chars, 4), -3, written);
  // The span covers all four characters of "(-3)". That lets the next write replace the brackets
  // together with the number; a span of "-3" alone would leave "(4)".
  EXPECT_EQ(written, (NumberSpan{4, 4}));
  EXPECT_EQ(SpanValue(out, written), -3);
  NumberSpan again;
  EXPECT_EQ(EquationMarkup(WriteValue(out, written, 4, again)), "y=x*4");
}

struct EditCase {
  const char* before;
  const char* after;
  std::optional<NumberSpan> span;  // where the slider on "2" at 2 … 3 is after the edit
};

class Edits : public ::testing::TestWithParam<EditCase> {};

TEST_P(Edits, KeepTheSliderOnItsNumberOrTakeItAway) {
  // Just the two texts are given, not where the edit was made, so the change has to be found by
  // comparing them. With "x+" put in at 2, the span moves from 2 to 4.
  EXPECT_EQ(FollowEdit(NumberSpan{2, 1}, EquationFromMarkup(GetParam().before), EquationFromMarkup(GetParam().after)),
            GetParam().span);
}

INSTANTIATE_TEST_SUITE_P(NumberSlider, Edits,
                         ::testing::Values(EditCase{"y=2*x", "y=2*x+1", NumberSpan{2, 1}},
                                           EditCase{"y=2*x", "y=x+2*x", NumberSpan{4, 1}},  // typed before it
                                           EditCase{"y=2*x", "y=25*x", NumberSpan{2, 2}},   // a digit beside it
                                           EditCase{"y=2*x", "y=7*x", NumberSpan{2, 1}},    // typed over it
                                           EditCase{"y=2*x", "y=-2*x", NumberSpan{2, 2}},   // a sign before it
                                           EditCase{"y=2*x", "y=*x", std::nullopt},         // deleted
                                           EditCase{"y=2*x", "", std::nullopt}));

// Deleting a number never moves its slider onto the number before it.
TEST(NumberSlider, EditsAroundTheNumberBeforeIt) {
  const BoxText before = EquationFromMarkup("y=1+2");
  // Taking away "+2" leaves the 1 as the only number, and the slider must go rather than adopt it.
  // Below, the added 3 is before the slider's number, so its start moves from 4 to 5.
  EXPECT_EQ(FollowEdit(NumberSpan{4, 1}, before, EquationFromMarkup("y=1")), std::nullopt);
  EXPECT_EQ(FollowEdit(NumberSpan{4, 1}, before, EquationFromMarkup("y=13+2")), (NumberSpan{5, 1}));
}

TEST(NumberSlider, DefaultsSpanATenthToTenTimesTheValue) {
  EXPECT_EQ(DefaultSettings(2), (SliderSettings{0.2, 20, 0.1, 10, SliderEnds::Loop}));
  EXPECT_EQ(DefaultSettings(0), (SliderSettings{-10, 10, 0.1, 10, SliderEnds::Loop}));
  // Ten times -3 is the lower end here and a tenth of it the upper, so the two change places to
  // keep min below max.
  const SliderSettings negative = DefaultSettings(-3);
  EXPECT_EQ(negative.min, -30);
  EXPECT_EQ(negative.max, -0.3);
  EXPECT_TRUE(SettingsUsable(negative));
}

TEST(NumberSlider, RefusesSettingsItCannotStep) {
  EXPECT_TRUE(SettingsUsable(OneToFive));
  // Order, step and speed are each spoiled in turn. The range 0 to 1e9 is in order and its step
  // positive, but it would take a billion steps.
  for (const SliderSettings& bad :
       {SliderSettings{5, 1, 0.1, 10}, SliderSettings{1, 1, 0.1, 10}, SliderSettings{1, 5, 0, 10},
        SliderSettings{1, 5, -0.1, 10}, SliderSettings{0, 1e9, 1, 10}, SliderSettings{1, 5, 0.1, 0},
        SliderSettings{1, 5, 0.1, 1e6}, SliderSettings{1, std::numeric_limits<double>::infinity(), 0.1, 10}})
    EXPECT_FALSE(SettingsUsable(bad)) << bad.min << " " << bad.max << " " << bad.step << " " << bad.speed;
}

// A PlayStep is a step index and a direction, 1 up or -1 down; no next step means that playing has
// ended.
struct PlayCase {
  SliderEnds ends;
  PlayStep from;
  int steps;
  std::optional<PlayStep> next;
};

class PlaySteps : public ::testing::TestWithParam<PlayCase> {};

// Steps 0 … 4: several steps at once are the ones a slow frame skipped.
TEST_P(PlaySteps, FollowTheEnds) {
  const SliderSettings s{0, 4, 1, 10, GetParam().ends};
  EXPECT_EQ(NextPlayStep(s, GetParam().from, GetParam().steps), GetParam().next);
}

// Loop counts round five places: 3 + 7 = 10 comes out at 0. Once stops at 4 even when more steps
// are due, so a slow frame still shows the last value, and ends on the call after it. BackAndForth
// turns on reaching an end: from 1 going down, two steps lead to 0 and back to 1, now going up.
INSTANTIATE_TEST_SUITE_P(NumberSlider, PlaySteps,
                         ::testing::Values(PlayCase{SliderEnds::Loop, {3, 1}, 1, PlayStep{4, 1}},
                                           PlayCase{SliderEnds::Loop, {4, 1}, 1, PlayStep{0, 1}},
                                           PlayCase{SliderEnds::Loop, {3, 1}, 7, PlayStep{0, 1}},
                                           PlayCase{SliderEnds::Once, {3, 1}, 5, PlayStep{4, 1}},
                                           PlayCase{SliderEnds::Once, {4, 1}, 1, std::nullopt},
                                           PlayCase{SliderEnds::BackAndForth, {3, 1}, 1, PlayStep{4, -1}},
                                           PlayCase{SliderEnds::BackAndForth, {4, -1}, 2, PlayStep{2, -1}},
                                           PlayCase{SliderEnds::BackAndForth, {1, -1}, 2, PlayStep{1, 1}}));

// Played step by step from 1, once: 41 values, the last 5, then it stops.
TEST(NumberSlider, PlayingOnceFromOneToFiveGivesFortyOneValues) {
  std::vector<std::string> values{ValueText(StepValue(OneToFive, 0))};
  // The start value is already in the list, since NextPlayStep gives what follows a step. The loop
  // ends because Once returns nothing after step 40; with Loop as the ends it would not finish.
  for (auto step = NextPlayStep(OneToFive, {0, 1}, 1); step; step = NextPlayStep(OneToFive, *step, 1))
    values.push_back(ValueText(StepValue(OneToFive, step->k)));
  ASSERT_EQ(values.size(), 41u);
  EXPECT_EQ(values[27], "3.7");
  EXPECT_EQ(values.back(), "5");
  EXPECT_EQ(AnimationSteps(OneToFive).size(), 41u);
}

TEST(NumberSlider, NamesTheBoxAndTheNumberFromOne) {
  const BoxText chars = EquationFromMarkup(Circle);
  // Indexes count from 0 and names from 1, so ordinal 2 reads "number 3". The circle has four
  // numbers, with base and raised exponent counted apart, so ordinal 4 finds none.
  EXPECT_EQ(SliderName({0, NumberSpan{6, 1}, OneToFive}, chars), "Box 1, number 3");
  EXPECT_EQ(NumberOrdinal(chars, NumberSpan{6, 1}), 2);
  EXPECT_EQ(NumberWithOrdinal(chars, 2), (NumberSpan{6, 1}));
  EXPECT_EQ(NumberWithOrdinal(chars, 4), std::nullopt);
}

TEST(NumberSlider, AValueMovesTheSlidersAfterItInTheSameBox) {
  SliderList sliders{
      {0, NumberSpan{2, 1}, OneToFive}, {0, NumberSpan{4, 1}, OneToFive}, {1, NumberSpan{2, 1}, OneToFive}};
  // "3.75" is three characters longer than "2", so the second slider moves from 4 to 7. The third
  // has the same span as the first but sits in box 1 and must stay.
  const BoxText out = ApplySliderValue(sliders, 0, EquationFromMarkup("y=2*3+x"), 3.75);
  EXPECT_EQ(EquationMarkup(out), "y=3.75*3+x");
  EXPECT_EQ(sliders[0].span, (NumberSpan{2, 4}));
  EXPECT_EQ(sliders[1].span, (NumberSpan{7, 1}));
  EXPECT_EQ(sliders[2].span, (NumberSpan{2, 1}));
}

}  // namespace
}  // namespace curvella
