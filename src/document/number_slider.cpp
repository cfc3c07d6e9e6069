/*
 * Ties a number in a box's characters to a slider that steps through a range. A NumberSpan is only
 * valid for the exact characters it was found in: WriteValue reports the new span after replacing
 * the number, FollowEdit carries one across an edit, and the ordinal functions turn it into a
 * count and back. On the value side a position is a step index k, which StepValue turns into a
 * number for WriteValue. The step functions divide by the step and cast to int, so they need
 * settings that pass SettingsUsable.
 */
#include "document/number_slider.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "base/numbers.h"
#include "language/numeric_run.h"

namespace curvella {

namespace {

// The bounds check is here so that scans can run up to the end of the box without testing for it.
bool NumberCharAt(const BoxText& chars, std::size_t i) { return i < chars.size() && IsNumberChar(chars[i].Char); }

// A minus sign at position with the given raise is a sign, not a
// subtraction: at the start, after ( = or a comma, or opening a raised run
// (which the compile text brackets).
bool MinusStandsAlone(const BoxText& chars, std::size_t position, bool raised) {
  if (position == 0) return true;
  const BoxChar& before = chars[position - 1];
  if (raised && !before.Raised) return true;
  return std::string_view("(=,").find(before.Char) != std::string_view::npos;
}

// The digit run [start, end) of the character before position, else of the
// one at it. A raised run is bracketed in the compile text, so a number
// never crosses a change of raise (the base 2 and the exponent 2 of a
// raised power are two).
std::optional<NumberSpan> DigitRunAt(const BoxText& chars, std::size_t position) {
  const bool before = position > 0 && NumberCharAt(chars, position - 1);
  if (!before && !NumberCharAt(chars, position)) return std::nullopt;
  const std::size_t anchor = before ? position - 1 : position;
  const bool raised = chars[anchor].Raised;
  const auto inRun = [&](std::size_t i) { return NumberCharAt(chars, i) && chars[i].Raised == raised; };
  std::size_t start = anchor;
  while (start > 0 && inRun(start - 1)) --start;
  std::size_t end = start;
  bool digit = false;
  // A run of dots alone is not a number, so at least one other character is required.
  for (; inRun(end); ++end) digit = digit || chars[end].Char != '.';
  if (!digit) return std::nullopt;
  return NumberSpan{start, end - start};
}

// Starts of the digit runs that hold a digit, in order.
std::vector<std::size_t> NumberStarts(const BoxText& chars) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < chars.size();) {
    // Passing i + 1 makes character i the one before the position. If i is no number character,
    // DigitRunAt may find a run starting at i + 1 instead; the start test leaves that for the next
    // round.
    if (const auto run = DigitRunAt(chars, i + 1); run && run->start == i) {
      starts.push_back(i);
      i += run->length;
    } else {
      ++i;
    }
  }
  return starts;
}

// Skips the sign or bracket a span may open with: for "(-3)" starting at 4 the result is 6.
std::size_t DigitStart(const BoxText& chars, const NumberSpan& span) {
  std::size_t i = span.start;
  while (i < span.start + span.length && !IsNumberChar(chars[i].Char)) ++i;
  return i;
}

}  // namespace

bool SettingsUsable(const SliderSettings& s) {
  // An infinite step would pass the other tests, since the range divided by it is 0. The limit on
  // the step count also keeps the cast in LastStep within int.
  const bool finite = std::isfinite(s.min) && std::isfinite(s.max) && std::isfinite(s.step) && std::isfinite(s.speed);
  return finite && s.min < s.max && s.step > 0 && (s.max - s.min) / s.step <= MaxSliderSteps && s.speed > 0 &&
         s.speed <= MaxSliderSpeed;
}

// For 5 the range is 0.5 to 50; a hundredth of it, 0.495, is taken down to the power of ten 0.1 as
// step. For -5 the two products change order, so min and max are needed to get -50 to -0.5.
SliderSettings DefaultSettings(double value) {
  SliderSettings s;
  if (value == 0 || !std::isfinite(value)) {
    s.min = -10;
    s.max = 10;
  } else {
    s.min = std::min(value / 10, value * 10);
    s.max = std::max(value / 10, value * 10);
  }
  // A round step near a hundredth of the range.
  s.step = std::pow(10.0, std::floor(std::log10((s.max - s.min) / 100)));
  return s;
}

std::optional<NumberSpan> NumberAt(const BoxText& chars, std::size_t position) {
  auto run = DigitRunAt(chars, position);
  if (!run) return std::nullopt;
  // This wraps around when the run starts at 0; the test for start > 0 comes first in the
  // condition, so the wrapped index is not used.
  const std::size_t sign = run->start - 1;
  if (run->start > 0 && chars[sign].Char == '-' && MinusStandsAlone(chars, sign, chars[sign].Raised)) {
    --run->start;
    ++run->length;
  }
  return run;
}

double SpanValue(const BoxText& chars, const NumberSpan& span) {
  std::string text;
  // Brackets are left out so that "(-3)" reads as -3.
  for (std::size_t i = span.start; i < span.start + span.length && i < chars.size(); ++i)
    if (chars[i].Char != '(' && chars[i].Char != ')') text += chars[i].Char;
  return ReadLenient(text);
}

int LastStep(const SliderSettings& s) {
  // The maximum need not lie on a step: 0 to 1 by 0.3 gives 3.33, so the last step is 3, at 0.9.
  const double steps = (s.max - s.min) / s.step;
  // 4 / 0.1 may come out a hair below 40.
  return static_cast<int>(std::floor(steps + 1e-9 * std::max(1.0, steps)));
}

// Computing from min each time keeps rounding errors from adding up while a slider plays.
double StepValue(const SliderSettings& s, int k) { return s.min + k * s.step; }

int NearestStep(const SliderSettings& s, double value) {
  const double k = std::round((value - s.min) / s.step);
  // Clamping is done in double because casting a value outside int's range is undefined.
  return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(LastStep(s))));
}

std::string ValueText(double value) {
  // Negative zero compares equal to 0 as well, so "-0" is not written.
  if (value == 0) return "0";
  // In fixed notation the largest doubles take 309 digits and the smallest over 320 characters, so
  // 400 has room for both.
  char buffer[400];
  // The first pass rounds to 15 digits but may use an exponent. Reading that back and writing the
  // shortest fixed form gives plain digits: 3.7000000000000002 becomes 3.7.
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
  double rounded = 0;
  std::from_chars(buffer, end, rounded);
  end = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed).ptr;
  return std::string(buffer, end);
}

BoxText WriteValue(const BoxText& chars, const NumberSpan& span, double value, NumberSpan& written) {
  const bool raised = span.start < chars.size() ? chars[span.start].Raised : false;
  std::string text = ValueText(value);
  // Writing -2 over the 3 in 5*3 gives 5*(-2). The written span includes the brackets, so a later
  // 2 replaces them and gives 5*2.
  if (value < 0 && !MinusStandsAlone(chars, span.start, raised)) text = "(" + text + ")";
  BoxText out(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(span.start));
  for (char c : text) out.push_back({c, raised});
  out.insert(out.end(), chars.begin() + static_cast<std::ptrdiff_t>(span.start + span.length), chars.end());
  written = {span.start, text.size()};
  return out;
}

std::optional<NumberSpan> FollowEdit(const NumberSpan& span, const BoxText& before, const BoxText& after) {
  if (before == after) return span;
  const std::size_t shorter = std::min(before.size(), after.size());
  std::size_t prefix = 0;
  while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
  // The suffix is limited to what the prefix left over, or repeated characters would be counted
  // twice: from 11 to 111 the prefix is 2 and the suffix 0.
  std::size_t suffix = 0;
  while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) ++suffix;
  const std::size_t end = span.start + span.length;
  // An edit that starts exactly at the span's end is not settled here, since a digit typed there
  // extends the number.
  if (end < prefix) return span;
  const std::size_t changedEnd = before.size() - suffix;
  const std::size_t typedEnd = after.size() - suffix;
  if (span.start >= changedEnd) {
    const NumberSpan shifted{span.start + after.size() - before.size(), span.length};
    // What was typed just before it may have joined the number.
    const auto now = NumberAt(after, DigitStart(after, shifted) + 1);
    // If the number now starts earlier, typed digits have joined it and the new span is taken.
    // Otherwise the shifted span is kept, because it may include brackets that NumberAt leaves
    // out.
    return now && now->start >= shifted.start ? shifted : now;
  }
  // The edit touched the number or typed right after it: the number is
  // still there if part of it was left, or if what was typed over it reads
  // as one.
  const std::size_t digits = DigitStart(before, span);
  const bool partLeft = digits < prefix || end > changedEnd;
  const auto now = NumberAt(after, (digits < prefix ? digits : prefix) + 1);
  if (!now) return std::nullopt;
  // The number found must overlap the typed characters. Deleting the 5 from 5+3 makes NumberAt
  // find the 3, which must not inherit the slider; typing 7 over the 5 passes.
  const bool typedOver = typedEnd > prefix && now->start < typedEnd && now->start + now->length > prefix;
  if (partLeft || typedOver) return now;
  return std::nullopt;
}

int NumberOrdinal(const BoxText& chars, const NumberSpan& span) {
  const std::vector<std::size_t> starts = NumberStarts(chars);
  const std::size_t digits = DigitStart(chars, span);
  // Comparing first digits rather than span starts keeps a sign or bracket from affecting the
  // count: in 2x+3 the 3 has ordinal 1.
  return static_cast<int>(std::count_if(starts.begin(), starts.end(), [digits](std::size_t s) { return s < digits; }));
}

std::optional<NumberSpan> NumberWithOrdinal(const BoxText& chars, int ordinal) {
  const std::vector<std::size_t> starts = NumberStarts(chars);
  if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= starts.size()) return std::nullopt;
  // The position just after the first digit makes NumberAt choose this run and add its sign.
  return NumberAt(chars, starts[static_cast<std::size_t>(ordinal)] + 1);
}

std::optional<PlayStep> NextPlayStep(const SliderSettings& s, PlayStep from, int steps) {
  const int last = LastStep(s);
  // With a single step the back-and-forth period would be 0, and the modulo below would divide by
  // it.
  if (last == 0) return s.ends == SliderEnds::Once ? std::nullopt : std::optional<PlayStep>(PlayStep{0, 1});
  switch (s.ends) {
    // There are last + 1 positions to cycle through: with last 10, 3 steps from 9 give 12 % 11 =
    // 1.
    case SliderEnds::Loop: return PlayStep{static_cast<int>((static_cast<long long>(from.k) + steps) % (last + 1)), 1};
    case SliderEnds::Once:
      if (from.k >= last) return std::nullopt;
      // Overshoot stops at the last step, so the end value is still played before the next call
      // returns empty.
      return PlayStep{static_cast<int>(std::min<long long>(static_cast<long long>(from.k) + steps, last)), 1};
    case SliderEnds::BackAndForth: {
      const long long period = 2LL * last;
      // The way there and back is laid out as one line of 2 * last positions. With last 4, 2 steps
      // up from 3 reach 5, which folds to k 3 going down; 2 more reach 7, which is k 1.
      const long long at = from.direction > 0 ? from.k : period - from.k;
      const long long p = (at + steps) % period;
      if (p < last) return PlayStep{static_cast<int>(p), 1};
      return PlayStep{static_cast<int>(period - p), -1};
    }
  }
  return std::nullopt;
}

std::vector<int> AnimationSteps(const SliderSettings& s) {
  std::vector<int> steps;
  const int last = LastStep(s);
  for (int k = 0; k <= last; ++k) steps.push_back(k);
  // Neither end is repeated: with last 3 the order is 0 1 2 3 2 1, and the next round begins at 0.
  if (s.ends == SliderEnds::BackAndForth)
    for (int k = last - 1; k > 0; --k) steps.push_back(k);
  return steps;
}

std::string SliderName(const NumberSlider& slider, const BoxText& chars) {
  return "Box " + std::to_string(slider.box + 1) + ", number " + std::to_string(NumberOrdinal(chars, slider.span) + 1);
}

}  // namespace curvella
