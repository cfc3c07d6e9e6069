#pragma once
// Typing rules of the formula boxes: what a key does before it is typed
// (key down) and how the typed character is handled (key press). Texts to
// insert are UTF-8 as the box shows them: pi as U+03C0, the root as U+221A.
#include <optional>
#include <string>

#include "editor/short_keys.h"

namespace curvella {

inline constexpr const char* PiSign = "\u03C0";
inline constexpr const char* RootSign = "\u221A";
// Code-page forms used in compile text and files.
inline constexpr char PiChar = 'p';
inline constexpr char RootChar = '\xD6';

enum class FormulaKey {
  Shift,
  Control,
  Enter,
  Escape,
  Space,
  Other,
};

// Commands a formula box hands to the window.
enum class BoxCommand { None, Draw, AddEquation, Clear, ZoomIn, ZoomOut, AxisCenter, StopDrawing };

struct KeyDownRule {
  bool startMarking = false;  // Shift or Ctrl: mark the box, keep marking
  BoxCommand command = BoxCommand::None;
  bool consume = false;  // the key is not typed
  bool operator==(const KeyDownRule&) const = default;
};

// shortcut: the action the short-key table gives the key with its modifiers.
KeyDownRule FormulaKeyDown(FormulaKey key, std::optional<KeyAction> shortcut, bool inPowerMode, bool tableBox);

enum class TypedKind {
  LeavePowerMode,  // Enter in power mode: only ends the raised run
  EnterPowerMode,  // ^ outside power mode: nothing typed, raise on
  Insert,          // text replaces the key
  Unchanged,       // the key is typed as it is
};

struct KeyPressRule {
  TypedKind kind = TypedKind::Unchanged;
  std::string text;  // for Insert
  bool clickSound = false;
  bool refreshSettings = false;  // the settings panel follows the box
  bool operator==(const KeyPressRule&) const = default;
};

// ch: the typed character ('\r' for Enter).
KeyPressRule FormulaKeyPress(char32_t ch, bool inPowerMode, bool tableBox);

// The letters of the name a completion types past its key (s: "in"); empty
// for a key that completes nothing.
std::string CompletionAhead(char32_t ch);

}  // namespace curvella
