#pragma once
// The help pages beside the program and the keywords that open them.
#include <array>
#include <string_view>

namespace curvella {

inline constexpr std::string_view HelpFolderName = "help";
inline constexpr std::string_view HelpContentsPage = "index.html";

struct HelpTopic {
  std::string_view keyword;
  std::string_view page;
};

inline constexpr std::array<HelpTopic, 10> HelpTopics{{
    {"Contents", HelpContentsPage},
    {"Axis Setup", "axis_setup.html"},
    {"Range Setup", "range_setup.html"},
    {"Calculations", "calculations.html"},
    {"Value Table", "value_table.html"},
    {"Rotate", "rotate.html"},
    {"Matrix", "matrix.html"},
    {"Points of Interest", "points.html"},
    {"Slider", "sliders.html"},
    {"Save Animation", "sliders.html"},
}};

// Partial, case-insensitive search: the first topic whose keyword contains
// the text; the contents page when none does or the text is empty.
std::string_view FindHelpPage(std::string_view keyword);

}  // namespace curvella
