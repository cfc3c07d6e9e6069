/*
 * Maps keys and characters to rules for the caller to carry out, keeping no state: power mode and
 * the kind of box come in as flags. FormulaKeyDown rules on the key, FormulaKeyPress on the typed
 * character. CompletionAhead shares FunctionName with the latter, so the letters ahead match the
 * name inserted.
 */
#include "editor/formula_typing.h"

namespace curvella {

namespace {

// The short keys a formula box hands to the window; the others are the
// window's own or the box's editing.
BoxCommand ShortcutCommand(KeyAction action) {
  switch (action) {
    case KeyAction::NewEquation: return BoxCommand::AddEquation;
    case KeyAction::Clear: return BoxCommand::Clear;
    case KeyAction::ZoomIn: return BoxCommand::ZoomIn;
    case KeyAction::ZoomOut: return BoxCommand::ZoomOut;
    case KeyAction::AxisCenter: return BoxCommand::AxisCenter;
    // FormulaKeyDown takes None as not handled and leaves the key to be typed.
    default: return BoxCommand::None;
  }
}

// The whole name a function letter stands for; empty for other letters.
std::string FunctionName(char32_t ch) {
  switch (ch) {
    case 's':
    case 'S': return "sin";
    case 'c':
    case 'C': return "cos";
    case 't':
    case 'T': return "tan";
    case 'b':
    case 'B': return "bs";
    case 'm':
    case 'M': return "mod";
    default: return {};
  }
}

}  // namespace

KeyDownRule FormulaKeyDown(FormulaKey key, std::optional<KeyAction> shortcut, bool inPowerMode, bool tableBox) {
  if (key == FormulaKey::Shift || key == FormulaKey::Control) return {true, BoxCommand::None, false};
  // In power mode Enter is not caught here, so that FormulaKeyPress can end the raised run.
  if (key == FormulaKey::Enter && !inPowerMode) return {false, BoxCommand::Draw, true};
  if (key == FormulaKey::Escape) return {false, BoxCommand::StopDrawing, true};
  if (key == FormulaKey::Space && !tableBox) return {false, BoxCommand::None, true};
  // Comes last, so the fixed keys above win over the short-key table.
  if (shortcut) {
    const BoxCommand command = ShortcutCommand(*shortcut);
    if (command != BoxCommand::None) return {false, command, true};
  }
  return {};
}

KeyPressRule FormulaKeyPress(char32_t ch, bool inPowerMode, bool tableBox) {
  // Tested before tableBox, so Enter ends power mode in either kind of box.
  if ((ch == '\r' || ch == '\n') && inPowerMode) return {TypedKind::LeavePowerMode, {}, false, false};
  if (tableBox) return {TypedKind::Unchanged, {}, false, true};
  if (ch == 'p' || ch == 'P') return {TypedKind::Insert, PiSign, true, true};
  if (ch == 'r' || ch == 'R') return {TypedKind::Insert, RootSign, true, true};
  if (std::string name = FunctionName(ch); !name.empty()) return {TypedKind::Insert, name, true, true};
  // Inside power mode ^ falls through and is typed as it is.
  if (ch == '^' && !inPowerMode) return {TypedKind::EnterPowerMode, {}, true, true};
  return {TypedKind::Unchanged, {}, false, true};
}

std::string CompletionAhead(char32_t ch) {
  const std::string name = FunctionName(ch);
  // For m the name is mod, which leaves od.
  return name.empty() ? name : name.substr(1);
}

}  // namespace curvella
