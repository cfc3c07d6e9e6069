/*
 * Drives the typing and fading of the message line by hand. ShowMessage queues text and starts
 * Timer13, each Timer13Tick types one character or line break, and when the text is done Timer14
 * takes over and fades the typed run to black. No real clock is involved, so the checks fall on
 * exact ticks. Text, run start, colour and both timers sit in one MessageLineState per test.
 */
#include "tools/message_line.h"

#include <gtest/gtest.h>

namespace curvella {
namespace {

// Ticks Timer13 while it runs.
void TypeAll(MessageLineState& m) {
  // The cap of 1000 ticks turns a timer that does not stop into a failed expectation instead of a
  // hang.
  for (int i = 0; m.Timer13 && i < 1000; ++i) Timer13Tick(m);
}

TEST(MessageLine, TypesOneCharacterPerTickInPinkWithTheFrame) {
  MessageLineState m;
  m.Text = "Ready ";
  ShowMessage(m, "Area = 2", true);
  EXPECT_TRUE(m.Timer13);
  Timer13Tick(m);
  EXPECT_EQ(m.Text, "Ready A");
  EXPECT_EQ(m.TextColour, TypingColour);
  EXPECT_TRUE(m.Shape3Visible);
  EXPECT_EQ(m.RunStart, 6u);  // the first message continues the line
  TypeAll(m);
  EXPECT_EQ(m.Text, "Ready Area = 2");
  EXPECT_FALSE(m.Shape3Visible);
  EXPECT_TRUE(m.LineEnded);
  EXPECT_TRUE(m.Timer14);
  EXPECT_EQ(m.MessageFrameMode, 0);
}

TEST(MessageLine, ASecondResultGoesOnANewLine) {
  MessageLineState m;
  ShowMessage(m, "Slope = 1", true);
  TypeAll(m);
  ShowMessage(m, "Slope = 2", true);
  Timer13Tick(m);
  // The line break takes a tick of its own, so nothing of the second result is there yet.
  EXPECT_EQ(m.Text, "Slope = 1\r\n");
  EXPECT_FALSE(m.Timer14);
  TypeAll(m);
  EXPECT_EQ(m.Text, "Slope = 1\r\nSlope = 2");
  // Nine characters of the first result plus the two of the break.
  EXPECT_EQ(m.RunStart, 11u);
}

TEST(MessageLine, AMessageWhileTypingFollowsOnANewLine) {
  MessageLineState m;
  ShowMessage(m, "abc", true);
  Timer13Tick(m);
  ShowMessage(m, "de", true);
  TypeAll(m);
  EXPECT_EQ(m.Text, "abc\r\nde");
}

TEST(MessageLine, DisabledKeepsThePendingTextForTheNextStart) {
  MessageLineState m;
  m.MessageLineEnabled = false;
  ShowMessage(m, "x", false);
  Timer13Tick(m);
  EXPECT_FALSE(m.Timer13);
  EXPECT_EQ(m.Text, "");
  m.MessageLineEnabled = true;
  ShowMessage(m, "y", false);
  TypeAll(m);
  EXPECT_EQ(m.Text, "x\r\ny");
  EXPECT_FALSE(m.Shape3Visible);
}

TEST(MessageLine, TypesWholeUtf8Characters) {
  MessageLineState m;
  ShowMessage(m, "\xCF\x80=3", false);
  Timer13Tick(m);
  // Pi takes two bytes in UTF-8; a tick that added one byte would leave invalid text.
  EXPECT_EQ(m.Text, "\xCF\x80");
}

TEST(MessageLine, FadesFromPinkToBlackInFiftyOneTicks) {
  MessageLineState m;
  ShowMessage(m, "a", true);
  TypeAll(m);
  Timer14Tick(m);
  // The level falls by 10 a tick: 500 after the first, 200 after 31, 0 after 51. Red is the level
  // capped at 255 and blue is half of it, so 200 gives (200, 0, 100).
  EXPECT_EQ(m.FadeLevel, 500);
  EXPECT_EQ(m.TextColour, MakeColour(255, 0, 250));
  for (int i = 0; i < 30; ++i) Timer14Tick(m);
  EXPECT_EQ(m.FadeLevel, 200);
  EXPECT_EQ(m.TextColour, MakeColour(200, 0, 100));
  Timer14Tick(m);
  EXPECT_EQ(m.TextColour, MakeColour(190, 0, 95));
  int ticks = 0;
  while (m.Timer14 && ticks < 100) Timer14Tick(m), ++ticks;
  EXPECT_EQ(ticks, 19);
  EXPECT_EQ(m.TextColour, MakeColour(0, 0, 0));
}

TEST(MessageLine, SettingTheTextStartsANewRun) {
  MessageLineState m;
  m.Text = "old";
  m.RunStart = 2;
  SetMessageText(m, "Distance = 3");
  EXPECT_EQ(m.Text, "Distance = 3");
  EXPECT_EQ(m.RunStart, 0u);
}

}  // namespace
}  // namespace curvella
