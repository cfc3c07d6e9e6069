/*
 * Converts between text and numbers and narrows doubles to smaller types. The readers share one
 * scanner that measures the number at the start of the text; they differ in how they treat
 * leftovers and overflow. Results that do not fit come back empty, except in ReadLenient, which
 * gives 0, and ToSingle, which gives infinity.
 */
#include "base/numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace curvella {

double RoundHalfEven(double v) { return std::nearbyint(v); }

std::optional<std::int32_t> ToInt32(double v) {
  const double r = RoundHalfEven(v);
  // Written as a negated test so that NaN, which fails both comparisons, is refused too.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(r);
}

std::optional<std::int16_t> ToInt16(double v) {
  const double r = RoundHalfEven(v);
  // The range is checked after rounding: 32767.4 fits, 32767.5 becomes 32768 and does not.
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest number at the start of text: sign, digits, point,
// digits, exponent. Zero when no digit is present.
std::size_t NumberPrefixLength(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // An exponent counts only if a digit follows, so "2e+" is read as 2 with "e+" left over.
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

std::optional<double> ParseNumber(std::string_view text) {
  // from_chars does not accept a leading plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars reports overflow and underflow alike, so strtod tells them apart: 1e999 is refused,
  // 1e-999 gives 0.
  if (ec == std::errc::result_out_of_range) {
    // Underflow reads as 0; overflow is not a number we can hold.
    const double probe = std::strtod(std::string(text).c_str(), nullptr);
    if (std::isinf(probe)) return std::nullopt;
    return probe;
  }
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace

double ReadLenient(std::string_view text) { return ReadLeadingNumber(text).value_or(0); }

std::optional<double> ReadLeadingNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  const std::size_t n = NumberPrefixLength(text);
  // No number at all reads as 0, while an empty result means overflow.
  if (n == 0) return 0.0;
  return ParseNumber(text.substr(0, n));
}

std::optional<double> ReadStrict(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const std::size_t n = NumberPrefixLength(text);
  // Leftover characters, as in "12abc", make the whole text invalid.
  if (n == 0 || n != text.size()) return std::nullopt;
  return ParseNumber(text);
}

std::string GeneralNumberText(double v) {
  // Also catches negative zero, which would print as "-0".
  if (v == 0) return "0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", v);
  return buf;
}

double ToSingle(double v) {
  // Values from 2^128 - 2^103 upwards round to infinity in single precision.
  constexpr double limit = 0x1.ffffffp127;
  if (std::isnan(v)) return v;
  // Handled before the cast, because converting a double beyond float's range is undefined.
  if (std::fabs(v) >= limit) return std::copysign(std::numeric_limits<double>::infinity(), v);
  return static_cast<double>(static_cast<float>(v));
}

}  // namespace curvella
