#pragma once
// The message line: results and hints typed into the box under the
// formula list one character per Timer13 tick, then faded from pink to
// black by Timer14. Qt timers drive the ticks; the box shows Text.
#include <cstddef>
#include <string>

#include "base/colour.h"

namespace curvella {

inline constexpr int Timer13Interval = 50;
inline constexpr int Timer14Interval = 100;
inline constexpr Colour TypingColour = MakeColour(255, 0, 128);

struct MessageLineState {
  std::string Text;          // the whole box, UTF-8, lines split by "\r\n"
  std::size_t RunStart = 0;  // where the message being typed or faded starts
  Colour TextColour = 0;     // colour of that message
  std::string PendingMessage;
  int MessageFrameMode = 0;  // 2: Shape3 frames the box while typing
  bool MessageLineEnabled = true;
  bool LineEnded = false;
  bool Shape3Visible = false;
  bool Timer13 = false;
  bool Timer14 = false;
  int FadeLevel = 0;
};

// Queues text for typing. A message that arrives while another is still
// being typed follows it on a new line instead of cutting it off.
void ShowMessage(MessageLineState& m, const std::string& text, bool frame);

// Replaces the whole box (the live distance, emptying before a result).
void SetMessageText(MessageLineState& m, const std::string& text);

// Empties the box and drops what is still to be typed: the results of a
// document or view that is gone.
void ClearMessages(MessageLineState& m);

void Timer13Tick(MessageLineState& m);
void Timer14Tick(MessageLineState& m);

}  // namespace curvella
