#pragma once
// Every short key of the program, in the order of the short-key list. The
// list shows this table, the formula boxes take their commands from it and
// the window's shortcuts are made from it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curvella {

enum class KeyAction {
  Draw,
  StopDrawing,
  NewEquation,
  Clear,
  ZoomIn,
  ZoomOut,
  AxisCenter,
  Copy,
  Paste,
  Undo,
  Redo,
  Open,
  Save,
  SaveAs,
  Print,
  Help,
  Exit,
};

struct ShortKey {
  std::string_view key;  // Qt's portable text of the key
  KeyAction action;
  std::string_view description;  // the command, as the list names it
};

inline constexpr std::array<ShortKey, 21> ShortKeys{{
    {"Enter", KeyAction::Draw, "Draw"},
    {"Esc", KeyAction::StopDrawing, "Stop Drawing"},
    {"Ctrl+N", KeyAction::NewEquation, "New Equation"},
    {"Ctrl+Del", KeyAction::Clear, "Clear"},
    {"Ctrl++", KeyAction::ZoomIn, "Zoom In"},
    {"Ctrl+=", KeyAction::ZoomIn, "Zoom In"},
    {"Ctrl+-", KeyAction::ZoomOut, "Zoom Out"},
    {"Ctrl+X", KeyAction::AxisCenter, "Axis Center"},
    {"Ctrl+Ins", KeyAction::Copy, "Copy"},
    {"Ctrl+C", KeyAction::Copy, "Copy"},
    {"Shift+Ins", KeyAction::Paste, "Paste"},
    {"Ctrl+V", KeyAction::Paste, "Paste"},
    {"Ctrl+Z", KeyAction::Undo, "Undo"},
    {"Ctrl+Shift+Z", KeyAction::Redo, "Redo"},
    {"Ctrl+Y", KeyAction::Redo, "Redo"},
    {"Ctrl+O", KeyAction::Open, "Open"},
    {"Ctrl+S", KeyAction::Save, "Save"},
    {"Ctrl+Shift+S", KeyAction::SaveAs, "Save As"},
    {"Ctrl+P", KeyAction::Print, "Print"},
    {"F1", KeyAction::Help, "Help"},
    {"Ctrl+Q", KeyAction::Exit, "Exit"},
}};

// The action of a key written as the table writes it.
std::optional<KeyAction> ActionOfKey(std::string_view key);

// Every key of an action, in the table's order.
std::vector<std::string_view> KeysOf(KeyAction action);

// The name the list gives an action.
std::string_view DescriptionOf(KeyAction action);

// A key as the list shows it: named keys in capitals, a sign in quotes
// (Ctrl+DEL, Ctrl+'+').
std::string ShownKey(std::string_view key);

}  // namespace curvella
