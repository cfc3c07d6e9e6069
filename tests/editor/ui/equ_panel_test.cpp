/*
 * Drives the on-screen keyboard panel and checks that its display and the formula box bound to it
 * end up with the same characters. Button clicks and key events go into the panel, so what they
 * add to the box has been passed on by the panel. Typing the first letter of a name completes it
 * and leaves an echo that absorbs the remaining letters; several cases probe what ends that echo.
 * The last test reads the functions list window, which needs no box.
 */
#include "editor/ui/equ_panel.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "document/box_markup.h"
#include "editor/ui/functions_list.h"

namespace curvella {
namespace {

struct Keyboard {
  // box is declared before panel, so the panel is destroyed first and the box it is bound to
  // outlives it.
  FormulaBox box{0};
  EquPanel panel;
  Keyboard(const char* markup = "") {
    // The text is set before init, and the display must take it over: the cases expect the start
    // text on both sides.
    box.setBoxChars(EquationFromMarkup(markup));
    panel.init(&box);
  }
  void Press(const char* name) {
    auto* button = panel.findChild<QPushButton*>(name);
    // ASSERT_NE returns from Press alone; after a wrong button name the test goes on with the
    // failure recorded.
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
  void Type(const char* keys) { QTest::keyClicks(panel.screen(), keys); }
  // Text with raised characters in [brackets], for both boxes.
  static QString Shown(const FormulaBox& b) {
    QString out;
    for (const BoxChar& c : b.formulaChars()) {
      // Latin-1 maps a byte to the character of the same number. The expected text is converted
      // the same way, so the root sign compares as \xD6 and pi as p.
      const QString ch = QString::fromLatin1(&c.Char, 1);
      // Brackets go round single characters, so a raised 23 would read [2][3].
      out += c.Raised ? "[" + ch + "]" : ch;
    }
    return out;
  }
};

TEST(EquPanel, ButtonsAndTypingReachTheDisplayAndTheBox) {
  const struct {
    const char* name;
    const char* start;
    std::vector<const char*> buttons;
    const char* typed;
    const char* expected;
  } cases[] = {
      {"sin button inserts the whole name", "y=", {"sin"}, "", "y=sin"},
      {"typed s completes to sin", "y=", {}, "s", "y=sin"},
      {"typed sin gives sin once", "y=", {}, "sin", "y=sin"},
      {"typed s( gives sin(", "y=", {}, "s(", "y=sin("},
      {"typed abs gives abs once", "y=", {}, "abs", "y=abs"},
      {"typed mod gives mod once", "x", {}, "mody", "xmody"},
      {"typed SIN gives Sin once", "y=", {}, "SIN", "y=Sin"},
      {"another letter ends the echo", "y=", {}, "sn", "y=sinn"},
      {"the echo holds right after the name only", "y=", {}, "sinin", "y=sinin"},
      {"the sin button types no echo", "y=", {"sin"}, "in", "y=sinin"},
      {"a then b gives abs", "y=", {}, "ab", "y=abs"},
      {"power 2 Enter +1", "y=x", {"Power", "2", "Enter", "+", "1"}, "", "y=x[2]+1"},
      {"root once", "y=", {"Root"}, "", "y=\xD6"},
      {"pi and e", "y=", {"pi", "*", "e"}, "", "y=p*e"},
      {"backspace", "y=x", {"BackSpace"}, "", "y="},
      {"Enter at the base line keeps one line", "y=x", {"Enter"}, "", "y=x"},
  };
  // In the sinin case s writes sin, the next i and n are absorbed, and the last two are typed. The
  // sin button leaves no echo, so in after it is typed at once.
  for (const auto& c : cases) {
    Keyboard k(c.start);
    for (const char* b : c.buttons) k.Press(b);
    k.Type(c.typed);
    const QString expected = QString::fromLatin1(c.expected);
    EXPECT_EQ(Keyboard::Shown(*k.panel.screen()), expected) << c.name;
    EXPECT_EQ(Keyboard::Shown(k.box), expected) << c.name;
    EXPECT_EQ(k.panel.screen()->pendingKeys(), 0) << c.name;
  }
}

// s, then something else, then i and n on the display.
TEST(EquPanel, TheCompletionEchoEndsWithAnythingElse) {
  const struct {
    const char* name;
    std::function<void(Keyboard&)> between;
    const char* expected;
  } cases[] = {
      {"nothing", [](Keyboard&) {}, "y=sin"},
      {"the BackSpace button", [](Keyboard& k) { k.Press("BackSpace"); }, "y=siin"},
      {"a caption button", [](Keyboard& k) { k.Press("*"); }, "y=sin*in"},
      {"the caret moved and back",
       [](Keyboard& k) {
         QTest::keyClick(k.panel.screen(), Qt::Key_Left);
         QTest::keyClick(k.panel.screen(), Qt::Key_Right);
       },
       "y=sinin"},
      {"Shift for a capital", [](Keyboard& k) { QTest::keyClick(k.panel.screen(), Qt::Key_Shift); }, "y=sin"},
  };
  for (const auto& c : cases) {
    Keyboard k("y=");
    k.Type("s");
    // While the echo lives, the final in is absorbed and y=sin remains; once it has ended, in is
    // typed. BackSpace also cuts sin to si first, hence y=siin.
    c.between(k);
    k.Type("in");
    EXPECT_EQ(Keyboard::Shown(*k.panel.screen()), QString::fromLatin1(c.expected)) << c.name;
    EXPECT_EQ(Keyboard::Shown(k.box), QString::fromLatin1(c.expected)) << c.name;
  }
}

TEST(EquPanel, PowerFrameFollowsPowerAndEnterAndInitHidesIt) {
  Keyboard k("y=x");
  k.Press("Power");
  EXPECT_TRUE(k.panel.powerFrameShown());
  EXPECT_TRUE(k.panel.screen()->inPowerMode());
  k.Press("Enter");
  EXPECT_FALSE(k.panel.powerFrameShown());
  k.Press("Power");
  // init is called while power mode is on, and must end the mode as well as hide the frame.
  k.panel.init(&k.box);
  EXPECT_FALSE(k.panel.powerFrameShown());
  EXPECT_FALSE(k.panel.screen()->inPowerMode());
}

TEST(EquPanel, ABoxGoneLeavesTheDisplayWorking) {
  EquPanel panel;
  {
    FormulaBox box(0);
    panel.init(&box);
  }
  // box was destroyed at the end of the inner block, so this key reaches a panel whose box is
  // gone.
  QTest::keyClicks(panel.screen(), "x");
  EXPECT_EQ(panel.screen()->toPlainText(), "x");
}

TEST(FunctionsListWindow, ShowsTheTwelveFunctionsAndEveryShortKey) {
  FunctionsList list;
  EXPECT_EQ(list.windowTitle(), "Functions List");
  auto* functions = list.findChild<QListWidget*>("FunctionList");
  ASSERT_NE(functions, nullptr);
  QStringList names;
  for (int i = 0; i < functions->count(); ++i) names << functions->item(i)->text();
  EXPECT_EQ(names, QStringList({"sin", "cos", "tan", "asin", "acos", "atan", "abs", "log", "ln", "mod (modulus)",
                                "r (square root)", "e"}));
  auto* keys = list.findChild<QTableWidget*>("ShortKeyTable");
  ASSERT_NE(keys, nullptr);
  QStringList rows;
  // An action with several keys has one row per key, so Redo appears twice; the order of the rows
  // is checked too.
  for (int r = 0; r < keys->rowCount(); ++r) rows << keys->item(r, 0)->text() + "=" + keys->item(r, 1)->text();
  // The window's keys and the history's were missing from the list.
  EXPECT_EQ(rows, QStringList({"Draw=ENTER",       "Stop Drawing=ESC",     "New Equation=Ctrl+N", "Clear=Ctrl+DEL",
                               "Zoom In=Ctrl+'+'", "Zoom In=Ctrl+'='",     "Zoom Out=Ctrl+'-'",   "Axis Center=Ctrl+X",
                               "Copy=Ctrl+INS",    "Copy=Ctrl+C",          "Paste=Shift+INS",     "Paste=Ctrl+V",
                               "Undo=Ctrl+Z",      "Redo=Ctrl+Shift+Z",    "Redo=Ctrl+Y",         "Open=Ctrl+O",
                               "Save=Ctrl+S",      "Save As=Ctrl+Shift+S", "Print=Ctrl+P",        "Help=F1",
                               "Exit=Ctrl+Q"}));
  EXPECT_EQ(keys->horizontalHeaderItem(0)->text(), "Command");
  EXPECT_EQ(keys->horizontalHeaderItem(1)->text(), "Short Key");
}

}  // namespace
}  // namespace curvella
