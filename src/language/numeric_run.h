#pragma once
#include <string>

namespace curvella {

inline bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// End (exclusive) of the run of digits and points that starts at i.
inline std::size_t NumericRunEnd(const std::string& text, std::size_t i) {
  while (i < text.size() && IsNumberChar(text[i])) ++i;
  return i;
}

// A run read as a decimal up to where it stops being one: "1.2.3" is 1.2,
// "." is 0. Rounded to single precision (infinite when out of its range).
double NumericRunValue(const std::string& run);

}  // namespace curvella
