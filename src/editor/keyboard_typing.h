#pragma once
// Typing rules of the equation keyboard's display. Unlike a formula box
// it completes a function name by sending the missing letters as further
// keystrokes, which a counter lets through untouched.
#include <string>

namespace curvella {

enum class ScreenKeyKind {
  LeavePowerMode,  // Enter in power mode
  EnterPowerMode,  // ^ outside power mode
  Insert,          // text replaces the key
  Unchanged,       // the key is typed as it is
  Ignore,          // Enter outside power mode: the display stays one line
};

struct ScreenKeyRule {
  ScreenKeyKind kind = ScreenKeyKind::Unchanged;
  std::string text;  // UTF-8, for Insert
  std::string send;  // letters to send after the key is typed
  int pending = 0;   // keystroke counter after this key
  bool clickSound = false;
  bool operator==(const ScreenKeyRule&) const = default;
};

// ch: the typed character ('\r' for Enter); pending: the counter before it.
ScreenKeyRule ScreenKeyPress(char32_t ch, bool inPowerMode, int pending);

}  // namespace curvella
