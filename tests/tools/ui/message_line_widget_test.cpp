/*
 * Runs the message line in its widget, with real timers in place of hand-made ticks, and compares
 * the text box with the MessageLineState it shares. When that state is changed from outside, Sync
 * brings the box into line.
 */
#include "tools/ui/message_line_widget.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTextEdit>

#include "support/tools_fixture.h"

namespace curvella {
namespace {

using testing::ToolsFixture;

TEST(MessageLineWidget, TimersTypeTwoResultsOnTwoLines) {
  ToolsFixture t;
  MessageLineWidget line(t.messageLine);
  auto* text2 = line.findChild<QTextEdit*>("Text2");
  ASSERT_NE(text2, nullptr);
  line.ShowMessage("Slope = 1");
  EXPECT_TRUE(QTest::qWaitFor([&] { return t.messageLine.LineEnded; }, 10000));
  EXPECT_EQ(text2->toPlainText(), "Slope = 1");
  EXPECT_EQ(line.frameShape(), QFrame::NoFrame);
  line.ShowMessage("Slope = 2");
  // The state separates lines by "\r\n", but toPlainText gives a single "\n".
  EXPECT_TRUE(QTest::qWaitFor([&] { return text2->toPlainText() == "Slope = 1\nSlope = 2"; }, 10000))
      << text2->toPlainText().toStdString();
}

TEST(MessageLineWidget, TheTypedRunShowsTheStateColour) {
  ToolsFixture t;
  MessageLineWidget line(t.messageLine);
  line.SetText("old");
  t.messageLine.Text += "new";
  // Three is the length of "old", so only "new" belongs to the typed run.
  t.messageLine.RunStart = 3;
  t.messageLine.TextColour = TypingColour;
  line.Sync();
  QTextCursor c(line.text2()->document());
  // charFormat describes the character before the cursor: position 5 tests the "e" of "new",
  // position 2 the "l" of "old".
  c.setPosition(5);
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 128));
  c.setPosition(2);
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 0, 0));
}

}  // namespace
}  // namespace curvella
