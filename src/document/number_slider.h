#pragma once
// A slider attached to a number in a formula box. The box's text always
// holds the slider's current value, so the equation stays one that any
// reader understands: moving the slider rewrites the number in place.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/equation_document.h"
#include "document/slider_settings.h"

namespace curvella {

// The characters of a box that hold a slider's value: a number, a minus
// sign before it where one can stand alone, or "(-number)" elsewhere.
struct NumberSpan {
  std::size_t start = 0;
  std::size_t length = 0;
  bool operator==(const NumberSpan&) const = default;
};

struct NumberSlider {
  int box = 0;  // formula box index
  NumberSpan span;
  SliderSettings settings;
  bool operator==(const NumberSlider&) const = default;
};

using SliderList = std::vector<NumberSlider>;

// Min, max and step must be finite, min below max, a positive step with at
// most MaxSliderSteps steps between them, and a positive speed of at most
// MaxSliderSpeed steps per second.
inline constexpr int MaxSliderSteps = 100000;
inline constexpr double MaxSliderSpeed = 1000;
bool SettingsUsable(const SliderSettings& s);

// Value / 10 to value × 10 (ordered for a negative value), -10 to 10 for 0;
// a step of a hundredth of the range, 10 steps a second, looping.
SliderSettings DefaultSettings(double value);

// The number of the character before position, else of the one at it (a
// caret just after a number, or inside it), with the sign that belongs to
// it.
std::optional<NumberSpan> NumberAt(const BoxText& chars, std::size_t position);
// The value the span's text reads as (double precision, as typed).
double SpanValue(const BoxText& chars, const NumberSpan& span);

// Index of the last step: the step of max rounded down.
int LastStep(const SliderSettings& s);
double StepValue(const SliderSettings& s, int k);
// The step nearest to value, within 0 … LastStep.
int NearestStep(const SliderSettings& s, double value);

// The shortest plain decimal (no exponent) of the value rounded to 15
// significant digits: 1 + 27 × 0.1 is written 3.7.
std::string ValueText(double value);

// chars with span replaced by value; the new characters take the raise of
// the span's first one. Where a minus sign cannot follow the character
// before, a negative value is written in brackets.
BoxText WriteValue(const BoxText& chars, const NumberSpan& span, double value, NumberSpan& written);

// Where the slider's number is after the box's characters went from before
// to after; empty when the edit took the number away.
std::optional<NumberSpan> FollowEdit(const NumberSpan& span, const BoxText& before, const BoxText& after);

// The 0-based count of numbers before span in the box, and back.
int NumberOrdinal(const BoxText& chars, const NumberSpan& span);
std::optional<NumberSpan> NumberWithOrdinal(const BoxText& chars, int ordinal);

// One playing step from k: direction is +1 or -1 and turns at the ends of a
// back-and-forth slider; empty when a slider that plays once is at its end.
struct PlayStep {
  int k = 0;
  int direction = 1;
  bool operator==(const PlayStep&) const = default;
};
std::optional<PlayStep> NextPlayStep(const SliderSettings& s, PlayStep from, int steps);

// The steps of a saved animation: minimum to maximum, and back to the step
// after the minimum for a back-and-forth slider, so that it repeats
// smoothly.
std::vector<int> AnimationSteps(const SliderSettings& s);

// "Box 1, number 2": the box counted from 1, the number within it from 1.
std::string SliderName(const NumberSlider& slider, const BoxText& chars);

}  // namespace curvella
