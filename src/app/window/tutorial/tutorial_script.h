#pragma once
// The tutorial as data: the boxes in order, each with the actions that
// follow it when the user answers OK.
#include <string>
#include <string_view>
#include <vector>

#include "base/prompts.h"

namespace curvella {

enum class TutorialOpKind {
  Wait,           // milliseconds, window events running
  WaitBlocked,    // milliseconds, no window events
  SelectFileTab,  // the first menu tab
  MenuButton,     // button
  Type,           // keys, on the current formula box
  AddEquation,    // a new equation row
  FocusDrawButton,
  ClearAxes2D,  // the empty 2D axes
  Draw,
};

struct TutorialOp {
  TutorialOpKind kind;
  int milliseconds = 0;
  std::string_view keys;
  int button = 0;
};

struct TutorialStep {
  std::string title;
  std::string text;
  PromptButtons buttons = PromptButtons::OkCancel;
  std::vector<TutorialOp> ops;
};

// Pause after every simulated keystroke.
inline constexpr int TutorialKeyPauseMs = 500;

// "^" and Enter go through the box's key handler so that they switch power
// mode; every other key is inserted at the caret as it stands.
constexpr bool ThroughKeyHandler(char key) { return key == '^' || key == '\r'; }

// Description, line break, announcement.
std::string TutorialBoxText(std::string_view description, std::string_view announcement);

std::vector<TutorialStep> TutorialScript();

}  // namespace curvella
