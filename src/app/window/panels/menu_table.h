#pragma once
// The image-button menu: four rows of seven buttons under the tabs, with
// the picture export added to the File row, and the view buttons over the
// drawing area. Each command names the part of the window that runs it.
#include <array>
#include <optional>
#include <string_view>

namespace curvella {

inline constexpr int MenuButtonCount = 29;
inline constexpr int MenuRowLength = 7;
// Buttons past this one take their pictures from the built-in lists.
inline constexpr int LastIconFileButton = 20;

inline constexpr std::array<std::string_view, 4> MenuTabCaptions{"File", "Graph", "Tools", "Points"};

// One command per button that has one; the value is the button's index.
enum class MenuCommand {
  NewFile,
  OpenFile,
  SaveFile,
  SaveFileAs,
  ShowHelp,
  ShowContact,
  ShowAbout,
  CalculationSetup,
  DrawSetup,
  AxisSetup,
  RangeSetup,
  Axis3DSetup,
  PrintPreview,
  Print,
  TraceGraph,
  DrawSlope,
  AreaUnderCurve,
  RotateGraph,
  MatrixTransform,
  ValueTable,
  FindValue,
  PolygonArea,
  PointDistance,
  PointRoots,
  PointExtrema,
  PointIntersections,
  PointsAll,
  PointsClear,
  // After the four rows of seven, so that every older button keeps its
  // number.
  SavePicture = 28,
};

// The part of the window that runs a command.
enum class MenuHandler { None, Files, Help, Settings, View, Print, Tools };

struct MenuButtonEntry {
  std::string_view icon;
  std::string_view hint;
  std::optional<MenuCommand> command;
  MenuHandler handler = MenuHandler::None;
};

inline constexpr std::array<MenuButtonEntry, MenuButtonCount> MenuButtons{{
    {"new", "Create NEW equation file", MenuCommand::NewFile, MenuHandler::Files},
    {"open", "OPEN an equation file", MenuCommand::OpenFile, MenuHandler::Files},
    {"save", "SAVE current file", MenuCommand::SaveFile, MenuHandler::Files},
    {"saveas", "SAVE AS different file", MenuCommand::SaveFileAs, MenuHandler::Files},
    {"help", "Show HELP", MenuCommand::ShowHelp, MenuHandler::Help},
    {"phone", "Show CONTACT info", MenuCommand::ShowContact, MenuHandler::Help},
    {"about", "ABOUT this software", MenuCommand::ShowAbout, MenuHandler::Help},
    {"computer", "Change CALCULATION manner", MenuCommand::CalculationSetup, MenuHandler::Settings},
    {"pen", "DRAW Setup", MenuCommand::DrawSetup, MenuHandler::Settings},
    {"axis", "AXIS Setup", MenuCommand::AxisSetup, MenuHandler::Settings},
    {"range", "Range Setup", MenuCommand::RangeSetup, MenuHandler::View},
    {"axis3d", "3D-AXIS Setup", MenuCommand::Axis3DSetup, MenuHandler::Settings},
    {"preview", "Print Preview", MenuCommand::PrintPreview, MenuHandler::Print},
    {"printer", "Print", MenuCommand::Print, MenuHandler::Print},
    {"trace", "TRACE Graph", MenuCommand::TraceGraph, MenuHandler::Tools},
    {"slope", "Draw SLOPE", MenuCommand::DrawSlope, MenuHandler::Tools},
    {"area", "Draw AREA under curve", MenuCommand::AreaUnderCurve, MenuHandler::Tools},
    {"rotate", "ROTATE Graph", MenuCommand::RotateGraph, MenuHandler::Tools},
    {"matrix", "MATRIX Transformation", MenuCommand::MatrixTransform, MenuHandler::Tools},
    {"value", "Table of Values", MenuCommand::ValueTable, MenuHandler::Tools},
    {"find", "Find Value", MenuCommand::FindValue, MenuHandler::Tools},
    {"polygon", "Create polygon and find its area", MenuCommand::PolygonArea, MenuHandler::Tools},
    {"distance", "Select points on polygon and find distance", MenuCommand::PointDistance, MenuHandler::Tools},
    {"roots", "Find ROOTS and intercepts of the curves", MenuCommand::PointRoots, MenuHandler::Tools},
    {"extrema", "Find EXTREMA: highest and lowest points", MenuCommand::PointExtrema, MenuHandler::Tools},
    {"intersections", "Find INTERSECTIONS of the curves", MenuCommand::PointIntersections, MenuHandler::Tools},
    {"allpoints", "Find ALL points of interest", MenuCommand::PointsAll, MenuHandler::Tools},
    {"clearpoints", "CLEAR the points of interest", MenuCommand::PointsClear, MenuHandler::Tools},
    {"picture", "SAVE PICTURE of the graph", MenuCommand::SavePicture, MenuHandler::Settings},
}};

constexpr int ButtonOf(MenuCommand command) { return static_cast<int>(command); }

constexpr std::optional<MenuCommand> CommandOfButton(int button) {
  if (button < 0 || button >= MenuButtonCount) return std::nullopt;
  return MenuButtons[button].command;
}

constexpr MenuHandler HandlerOf(MenuCommand command) { return MenuButtons[ButtonOf(command)].handler; }

// A button shown right after this one in its row though its number is not
// the next: the picture export sits in the File row, beside Save As.
constexpr std::optional<int> InsertedAfter(int button) {
  if (button == ButtonOf(MenuCommand::SaveFileAs)) return ButtonOf(MenuCommand::SavePicture);
  return std::nullopt;
}

// Each command sits on its own button and has a handler; an empty button
// would have neither.
constexpr bool CommandsMatchButtons() {
  for (int b = 0; b < MenuButtonCount; ++b) {
    const MenuButtonEntry& entry = MenuButtons[b];
    if (entry.command.has_value() != (entry.handler != MenuHandler::None)) return false;
    if (entry.command && ButtonOf(*entry.command) != b) return false;
  }
  return true;
}
static_assert(CommandsMatchButtons());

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

// Commands whose tool keeps their button pressed while it is on.
constexpr bool IsToolSwitch(MenuCommand command) {
  return command == MenuCommand::TraceGraph || command == MenuCommand::DrawSlope ||
         command == MenuCommand::PolygonArea || command == MenuCommand::PointDistance;
}

constexpr bool IsToolButton(int b) {
  const auto command = CommandOfButton(b);
  return command && IsToolSwitch(*command);
}

}  // namespace curvella
