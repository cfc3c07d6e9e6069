/*
 * Writes a slider entry as seven words separated by blanks and reads such a line back.
 * ReadSliderLine splits the line, converts each word in full and returns nothing at the first
 * mismatch, so a half-filled entry never gets out.
 */
#include "document/slider_trailer.h"

#include <array>
#include <charconv>
#include <vector>

#include "document/number_slider.h"

namespace curvella {

namespace {

// Indexed by the value of SliderEnds in both directions, so the order must match the enum.
constexpr std::array<std::string_view, 3> EndsNames = {"Loop", "BackAndForth", "Once"};

// Shortest text that reads back as the same double.
std::string Exact(double v) {
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}

// Runs of blanks give no empty words. The views point into line, which must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be used up: 12x is refused.
template <typename T>
bool ReadWord(std::string_view word, T& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::string SliderLine(const SliderEntry& e) {
  const SliderSettings& s = e.settings;
  return std::to_string(e.box) + " " + std::to_string(e.number) + " " + Exact(s.min) + " " + Exact(s.max) + " " +
         Exact(s.step) + " " + Exact(s.speed) + " " + std::string(EndsNames[static_cast<std::size_t>(s.ends)]);
}

std::optional<SliderEntry> ReadSliderLine(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  if (words.size() != 7) return std::nullopt;
  SliderEntry e;
  SliderSettings& s = e.settings;
  if (!ReadWord(words[0], e.box) || !ReadWord(words[1], e.number) || e.box < 0 || e.number < 0) return std::nullopt;
  if (!ReadWord(words[2], s.min) || !ReadWord(words[3], s.max) || !ReadWord(words[4], s.step) ||
      !ReadWord(words[5], s.speed))
    return std::nullopt;
  std::size_t ends = 0;
  while (ends < EndsNames.size() && EndsNames[ends] != words[6]) ++ends;
  if (ends == EndsNames.size()) return std::nullopt;
  s.ends = static_cast<SliderEnds>(ends);
  // from_chars also accepts words such as inf and nan, so a successful read does not settle
  // whether the settings can be used.
  if (!SettingsUsable(s)) return std::nullopt;
  return e;
}

}  // namespace curvella
