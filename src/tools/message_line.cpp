/*
 * A small state machine over MessageLineState in which two ticks hand over to each other.
 * ShowMessage fills PendingMessage and sets Timer13; a typing tick then moves one character or
 * line break into Text. The tick that finds the queue empty sets LineEnded and starts the fade.
 */
#include "tools/message_line.h"

#include <algorithm>

#include "base/numbers.h"

namespace curvella {

namespace {

constexpr char QueuedBreak = '\n';

// Bytes of the UTF-8 character that starts the text.
std::size_t FirstCharLength(const std::string& s) {
  // Starting at 1 means even a stray continuation byte is consumed, so typing cannot stall. The
  // text must not be empty.
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return n;
}

// A queued break keeps the run, so both messages fade together.
void InsertLineBreak(MessageLineState& m, bool newRun) {
  m.Text += "\r\n";
  if (newRun) m.RunStart = m.Text.size();
}

}  // namespace

void ShowMessage(MessageLineState& m, const std::string& text, bool frame) {
  // With the queue empty, Timer13 still set and LineEnded false, the last character is typed but
  // the closing tick is yet to come; that counts as typing too.
  const bool stillTyping = !m.PendingMessage.empty() || (m.Timer13 && !m.LineEnded);
  if (stillTyping) {
    m.PendingMessage += QueuedBreak + text;
  } else {
    m.PendingMessage = text;
    // After an ended line RunStart is left alone here, since the next tick adds the break and sets
    // it behind that.
    if (!m.LineEnded) m.RunStart = m.Text.size();
  }
  if (frame) m.MessageFrameMode = 2;
  m.Timer13 = true;
}

void SetMessageText(MessageLineState& m, const std::string& text) {
  m.Text = text;
  m.RunStart = 0;
}

void ClearMessages(MessageLineState& m) {
  const bool enabled = m.MessageLineEnabled;
  m = MessageLineState{};
  m.MessageLineEnabled = enabled;
}

void Timer13Tick(MessageLineState& m) {
  if (!m.MessageLineEnabled) {
    m.Timer13 = false;
    return;
  }
  // Typing stops the fade, because both write TextColour.
  m.Timer14 = false;
  const bool framed = m.MessageFrameMode == 2;
  if (m.LineEnded) {
    if (framed) m.Shape3Visible = true;
    InsertLineBreak(m, true);
    m.LineEnded = false;
  } else if (!m.PendingMessage.empty()) {
    if (framed) m.Shape3Visible = true;
    m.TextColour = TypingColour;
    // A newline inside a message's own text takes this path as well.
    if (m.PendingMessage.front() == QueuedBreak) {
      InsertLineBreak(m, false);
      m.PendingMessage.erase(0, 1);
    } else {
      const std::size_t n = FirstCharLength(m.PendingMessage);
      m.Text += m.PendingMessage.substr(0, n);
      m.PendingMessage.erase(0, n);
    }
  } else {
    if (framed) m.Shape3Visible = false;
    m.LineEnded = true;
    m.Timer13 = false;
    m.Timer14 = true;
    m.MessageFrameMode = 0;
  }
}

void Timer14Tick(MessageLineState& m) {
  // Zero means not started: the first tick gives 500, and fifty more bring it down to 0. At 200
  // the colour is red 200, blue 100.
  m.FadeLevel = m.FadeLevel == 0 ? 500 : m.FadeLevel - 10;
  if (m.FadeLevel <= 0) {
    m.FadeLevel = 0;
    m.Timer14 = false;
  }
  const int red = std::min(255, m.FadeLevel);
  const int blue = std::min(255, static_cast<int>(RoundHalfEven(m.FadeLevel / 2.0)));
  m.TextColour = MakeColour(red, 0, blue);
}

}  // namespace curvella
