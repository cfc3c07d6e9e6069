#pragma once
// Number rules shared by every layer: rounding, reading typed text, display
// text and the single precision of equation literals.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace curvella {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double v);

// Rounded half to even; empty when the result does not fit.
std::optional<std::int32_t> ToInt32(double v);
std::optional<std::int16_t> ToInt16(double v);

// The leading number of the text, 0 when there is none ("12abc" -> 12).
double ReadLenient(std::string_view text);

// As ReadLenient, but empty when the leading number is too large for a double.
std::optional<double> ReadLeadingNumber(std::string_view text);

// The whole text (blanks around it allowed) must be a finite number.
std::optional<double> ReadStrict(std::string_view text);

// Shortest text with up to 15 significant digits, no leading blank.
std::string GeneralNumberText(double v);

// Rounds to single precision; infinity when the value is out of its range.
double ToSingle(double v);

}  // namespace curvella
