#pragma once
// The image-button menu: four rows of seven buttons under the tabs, and
// the view buttons over the drawing area.
#include <array>
#include <string_view>

namespace curvella {

inline constexpr int MenuButtonCount = 28;
inline constexpr int MenuRowLength = 7;
// Buttons past this one take their pictures from the built-in lists.
inline constexpr int LastIconFileButton = 20;

inline constexpr std::array<std::string_view, 4> MenuTabCaptions{"File", "Graph", "Tools", "Points"};

struct MenuButtonEntry {
  std::string_view icon;
  std::string_view hint;
};

inline constexpr std::array<MenuButtonEntry, MenuButtonCount> MenuButtons{{
    {"new", "Create NEW equation file"},
    {"open", "OPEN an equation file"},
    {"save", "SAVE current file"},
    {"saveas", "SAVE AS different file"},
    {"help", "Show HELP"},
    {"phone", "Show CONTACT info"},
    {"about", "ABOUT this software"},
    {"computer", "Change CALCULATION manner"},
    {"pen", "DRAW Setup"},
    {"axis", "AXIS Setup"},
    {"range", "Range Setup"},
    {"axis3d", "3D-AXIS Setup"},
    {"preview", "Print Preview"},
    {"printer", "Print"},
    {"trace", "TRACE Graph"},
    {"slope", "Draw SLOPE"},
    {"area", "Draw AREA under curve"},
    {"rotate", "ROTATE Graph"},
    {"matrix", "MATRIX Transformation"},
    {"value", "Table of Values"},
    {"find", "Find Value"},
    {"polygon", "Create polygon and find its area"},
    {"distance", "Select points on polygon and find distance"},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
    {"", ""},
}};

// The built-in pictures of buttons 21-27 are named like the files.
inline constexpr std::array<std::string_view, 3> IconSuffixes{"_u", "_m", "_d"};

struct TopButtonEntry {
  std::string_view icon;
  std::string_view tip;
};

inline constexpr int TopButtonCount = 5;
inline constexpr std::array<TopButtonEntry, TopButtonCount> TopButtons{{
    {"zoomin", "Zoom In"},
    {"zoomout", "Zoom Out"},
    {"zoom", "Window Zoom"},
    {"center", "Axis Center"},
    {"clear", "Clear"},
}};

// Buttons whose tool keeps them pressed while it is on.
constexpr bool IsToolButton(int b) { return b == 14 || b == 15 || b == 21 || b == 22; }

}  // namespace curvella
