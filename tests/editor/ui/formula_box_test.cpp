/*
 * Exercises the formula box as a real widget: its text, raised runs, commands and clipboard. Keys,
 * markup or a paste go in, and the box is read back as plain text, raised flags, compile text with
 * ^(...) or file markup with ^...|. Commands and refusals are observed through signal spies, which
 * must be attached before the keys they are to record. The clipboard is shared by the whole
 * application, so a test that pastes first puts its own content there. The echo cases need the
 * focus and so use the active window of TwoBoxes.
 */
#include "editor/ui/formula_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "support/text_runs.h"

namespace curvella {
namespace {

// Types text through real key events; '\r' stands for the Enter key, '\b'
// for Backspace.
void Type(FormulaBox& box, const std::string& keys) {
  for (char c : keys) {
    if (c == '\r') {
      QTest::keyClick(&box, Qt::Key_Return);
    } else if (c == '\b') {
      QTest::keyClick(&box, Qt::Key_Backspace);
    } else {
      QTest::keyClicks(&box, QString(QChar(c)));
    }
  }
}

std::string RaisedMask(const FormulaBox& box) {
  std::string mask;
  // One mark per character, ^ for raised and a blank for the base line, so x² gives a blank and a
  // ^.
  for (const BoxChar& c : box.formulaChars()) mask += c.Raised ? '^' : ' ';
  return mask;
}

// One run of keys with three readings of its result. For y=x^2, Enter, +1 the display holds y=x2+1
// with the 2 raised, the compile text is y=x^(2)+1 and the markup is y=x^2|+1.
struct TypingCase {
  const char* name;
  const char* keys;
  const char* shown;    // UTF-8
  const char* compile;  // code page
  const char* markup;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class FormulaTypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(FormulaTypingTest, TypesLikeTheCalculatorDisplay) {
  const TypingCase& c = GetParam();
  FormulaBox box(0);
  Type(box, c.keys);
  EXPECT_EQ(box.toPlainText(), QString::fromUtf8(c.shown));
  const CollectedText texts = CollectFormulaText(EquationBox{box.formulaChars()});
  EXPECT_EQ(texts.SourceText, c.compile);
  EXPECT_EQ(texts.StoredLine, c.markup);
}

// In CaretInsidePower the second ^ is a character of the run and not a run inside it, so one pair
// of brackets or one | closes it. RunAtEnd sends no Enter, yet its run is closed in both texts. In
// xmy the y lands behind the completed mod.
INSTANTIATE_TEST_SUITE_P(
    Box, FormulaTypingTest,
    ::testing::Values(TypingCase{"Sin", "s", "sin", "sin", "sin"}, TypingCase{"Asin", "as", "asin", "asin", "asin"},
                      TypingCase{"Acos", "ac", "acos", "acos", "acos"}, TypingCase{"Abs", "ab", "abs", "abs", "abs"},
                      TypingCase{"Ln", "ln", "ln", "ln", "ln"}, TypingCase{"Log", "log", "log", "log", "log"},
                      TypingCase{"Mod", "xmy", "xmody", "xmody", "xmody"},
                      TypingCase{"Pi", "y=2p", "y=2\u03C0", "y=2p", "y=2p"},
                      TypingCase{"Root", "y=rx", "y=\u221Ax", "y=\xD6x", "y=\xD6x"},
                      TypingCase{"SpaceIgnored", "y = x", "y=x", "y=x", "y=x"},
                      TypingCase{"Square", "y=x^2\r+1", "y=x2+1", "y=x^(2)+1", "y=x^2|+1"},
                      TypingCase{"RaisedSin", "y=e^s\rx", "y=esinx", "y=e^(sin)x", "y=e^sin|x"},
                      TypingCase{"CaretInsidePower", "y=2^x^2\r", "y=2x^2", "y=2^(x^2)", "y=2^x^2|"},
                      TypingCase{"RunAtEnd", "y=x^3", "y=x3", "y=x^(3)", "y=x^3|"}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

// Two boxes in a shown, active window, so that focus moves as it does for
// a person.
struct TwoBoxes {
  QWidget window;
  // Both boxes are children of window, which deletes them, so the raw pointers are valid as long
  // as this object lives.
  FormulaBox* box = new FormulaBox(0, &window);
  FormulaBox* other = new FormulaBox(1, &window);
  TwoBoxes() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    // ADD_FAILURE records the failure without returning; the ASSERT macros contain a return and
    // cannot be used in a constructor.
    if (!QTest::qWaitForWindowActive(&window)) ADD_FAILURE() << "the window did not become active";
    box->setFocus();
  }
};

// keys is a function rather than a string because some cases move the caret, change the focus or
// paste between the letters.
struct EchoCase {
  const char* name;
  std::function<void(TwoBoxes&)> keys;
  const char* shown;
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

class CompletionEchoInTheBox : public ::testing::TestWithParam<EchoCase> {};

// Typing a name in full after its first letter completed it gave it twice:
// s-i-n typed sinin.
TEST_P(CompletionEchoInTheBox, TypesTheNameOnce) {
  TwoBoxes t;
  GetParam().keys(t);
  EXPECT_EQ(t.box->toPlainText(), QString::fromUtf8(GetParam().shown));
}

EchoCase Typed(const char* name, const char* keys, const char* shown) {
  // The lambda keeps the pointer, not a copy of the characters, and runs after this function has
  // returned, so keys must be a string literal or live as long as the suite.
  return {name, [keys](TwoBoxes& t) { Type(*t.box, keys); }, shown};
}

// s, then something else, then i and n.
EchoCase Between(const char* name, std::function<void(TwoBoxes&)> between, const char* shown) {
  return {name,
          [between](TwoBoxes& t) {
            // s completes to sin and leaves in ahead. If between keeps the echo alive, the final
            // in is absorbed and sin remains; if it ends the echo, the result is sinin, or sinxin
            // with an x pasted in.
            Type(*t.box, "s");
            between(t);
            Type(*t.box, "in");
          },
          shown};
}

// Backspace ends the echo as well as deleting: s gives sin, Backspace leaves si, and then n gives
// sin while in gives siin. Shift alone keeps the echo, although Escape, which types nothing
// either, ends it. In s^in the caret starts a run, so i and n are typed raised and the plain text
// reads sinin.
INSTANTIATE_TEST_SUITE_P(
    Box, CompletionEchoInTheBox,
    ::testing::Values(Typed("Sin", "y=sin(x)", "y=sin(x)"), Typed("SinCapitals", "SIN", "sin"),
                      Typed("Cos", "cos", "cos"), Typed("Tan", "tan", "tan"), Typed("Asin", "asin", "asin"),
                      Typed("Acos", "acos", "acos"), Typed("Atan", "atan", "atan"), Typed("Abs", "abs", "abs"),
                      Typed("Mod", "xmody", "xmody"), Typed("Raised", "y=e^sinx\r", "y=esinx"),
                      Typed("FirstLetterStillCompletes", "s(", "sin("), Typed("PartOfTheName", "si(", "sin("),
                      Typed("TwiceInARow", "sinsin", "sinsin"), Typed("OnlyRightAfter", "sinin", "sinin"),
                      Typed("OtherLetterEndsIt", "sn", "sinn"), Typed("LetterBetween", "sxin", "sinxin"),
                      Typed("PowerBetween", "s^in", "sinin"), Typed("BackspaceThenN", "s\bn", "sin"),
                      Typed("BackspaceThenIn", "s\bin", "siin"),
                      Between(
                          "CaretMovedAndBack",
                          [](TwoBoxes& t) {
                            // The caret ends up where it was, so its position alone cannot decide
                            // whether the echo still holds.
                            QTest::keyClick(t.box, Qt::Key_Left);
                            QTest::keyClick(t.box, Qt::Key_Right);
                          },
                          "sinin"),
                      Between(
                          "AnotherBoxAndBack",
                          [](TwoBoxes& t) {
                            t.other->setFocus();
                            t.box->setFocus();
                          },
                          "sinin"),
                      Between(
                          "KeyThatTypesNothing", [](TwoBoxes& t) { QTest::keyClick(t.box, Qt::Key_Escape); }, "sinin"),
                      Between(
                          "Pasted",
                          [](TwoBoxes& t) {
                            QApplication::clipboard()->setText("x");
                            t.box->pasteFromClipboard();
                          },
                          "sinxin"),
                      Between(
                          "CapitalWithShift", [](TwoBoxes& t) { QTest::keyClick(t.box, Qt::Key_Shift); }, "sin")),
    [](const ::testing::TestParamInfo<EchoCase>& info) { return std::string(info.param.name); });

TEST(FormulaBox, PowerModeRaisesGreenAndEnterLeavesItBlack) {
  FormulaBox box(0);
  // The spies are attached before the first key, since a spy records just what is emitted after it
  // is made.
  QSignalSpy entered(&box, &FormulaBox::powerModeEntered);
  QSignalSpy left(&box, &FormulaBox::powerModeLeft);
  QSignalSpy commands(&box, &FormulaBox::commandRequested);
  Type(box, "x^2");
  EXPECT_TRUE(box.inPowerMode());
  EXPECT_EQ(entered.count(), 1);
  // textCursor returns a copy, so moving c later does not move the caret. charFormat describes the
  // character before the cursor, here the raised 2.
  QTextCursor c = box.textCursor();
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 200, 0));
  EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), box.normalFontSize() - 2);
  Type(box, "\r");
  EXPECT_FALSE(box.inPowerMode());
  EXPECT_EQ(left.count(), 1);
  EXPECT_EQ(commands.count(), 0);  // Enter in power mode does not draw
  // Position 2 is just behind the 2: leaving power mode must recolour the run that is already
  // there, not just later typing.
  c.setPosition(2);
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(Qt::black));
  // The same key now draws, because power mode is off.
  Type(box, "\r");
  ASSERT_EQ(commands.count(), 1);
  EXPECT_EQ(commands[0][1].value<BoxCommand>(), BoxCommand::Draw);
  EXPECT_EQ(box.toPlainText(), "x2");
  EXPECT_EQ(RaisedMask(box), " ^");
}

TEST(FormulaBox, TableBoxTypesEveryKeyUnchanged) {
  FormulaBox box(0);
  box.setTableBox(true);
  // Outside a table box s, p and r would become sin, π and √, and the space would be dropped.
  Type(box, "sp r");
  EXPECT_EQ(box.toPlainText(), "sp r");
}

TEST(FormulaBox, ControlKeysAreCommandsAndNotTyped) {
  FormulaBox box(0);
  Type(box, "y=x");
  // With everything selected, a Ctrl+X that fell through to the editor would cut y=x, and the last
  // check would see it.
  box.selectAll();
  QSignalSpy commands(&box, &FormulaBox::commandRequested);
  QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_Escape);
  // Keypad keys carry KeypadModifier beside Ctrl, and the shortcut has to match in spite of it.
  QTest::keyClick(&box, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  ASSERT_EQ(commands.count(), 3);
  EXPECT_EQ(commands[0][1].value<BoxCommand>(), BoxCommand::AxisCenter);
  EXPECT_EQ(commands[1][1].value<BoxCommand>(), BoxCommand::StopDrawing);
  EXPECT_EQ(commands[2][1].value<BoxCommand>(), BoxCommand::ZoomIn);
  EXPECT_EQ(box.toPlainText(), "y=x");  // Ctrl+X did not cut
}

struct ZoomKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  BoxCommand command;
};

void PrintTo(const ZoomKeyCase& c, std::ostream* os) { *os << c.name; }

class ZoomKeys : public ::testing::TestWithParam<ZoomKeyCase> {};

// The main keyboard zooms like the keypad; none of the keys is typed.
TEST_P(ZoomKeys, ZoomWithoutTyping) {
  const ZoomKeyCase& c = GetParam();
  FormulaBox box(0);
  Type(box, "y=x");
  QSignalSpy commands(&box, &FormulaBox::commandRequested);
  QTest::keyClick(&box, c.key, c.modifiers);
  // ASSERT stops the test if no command came, since the next line would then read past the end of
  // the spy's list.
  ASSERT_EQ(commands.count(), 1);
  EXPECT_EQ(commands[0][1].value<BoxCommand>(), c.command);
  EXPECT_EQ(box.toPlainText(), "y=x");
}

INSTANTIATE_TEST_SUITE_P(
    FormulaBox, ZoomKeys,
    ::testing::Values(
        ZoomKeyCase{"KeypadPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, BoxCommand::ZoomIn},
        ZoomKeyCase{"KeypadMinus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, BoxCommand::ZoomOut},
        ZoomKeyCase{"EqualKey", Qt::Key_Equal, Qt::ControlModifier, BoxCommand::ZoomIn},
        // + on the main keyboard needs Shift on most layouts.
        ZoomKeyCase{"ShiftedPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, BoxCommand::ZoomIn},
        ZoomKeyCase{"PlusKey", Qt::Key_Plus, Qt::ControlModifier, BoxCommand::ZoomIn},
        ZoomKeyCase{"MinusKey", Qt::Key_Minus, Qt::ControlModifier, BoxCommand::ZoomOut}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormulaBox, PlusMinusAndEqualsWithoutCtrlAreTyped) {
  FormulaBox box(0);
  Type(box, "y=x+1-2");
  EXPECT_EQ(box.toPlainText(), "y=x+1-2");
  // This spy starts after the typing, so it counts the next click alone.
  QSignalSpy commands(&box, &FormulaBox::commandRequested);
  // Shift with another modifier than Ctrl is no shortcut either.
  QTest::keyClick(&box, Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier);
  // Ctrl+Shift zooms with + but requests nothing with -.
  EXPECT_EQ(commands.count(), 0);
}

TEST(FormulaBox, MarkupFillsRaisedRunsAndSymbols) {
  FormulaBox box(0);
  box.setBoxChars(EquationFromMarkup("y=\xD6x^2|+p"));
  EXPECT_EQ(box.toPlainText(), QString::fromUtf8("y=\u221Ax2+\u03C0"));
  // The display holds y=√x2+π, and the mark at index 4 is the 2. The ^ and | of the markup are
  // consumed, while \xD6 and p appear as √ and π.
  EXPECT_EQ(RaisedMask(box), "    ^  ");
  EXPECT_EQ(EquationMarkup(box.formulaChars()), "y=\xD6x^2|+p");
}

struct FillCase {
  const char* name;
  const char* keys;    // typed a character at a time, every run closed
  const char* markup;  // the same equation as a file holds it
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FilledLikeTyped : public ::testing::TestWithParam<FillCase> {};

// The box a file fills holds the runs, formats and all, of the box typed
// a character at a time.
TEST_P(FilledLikeTyped, SameRunsAndFormats) {
  const FillCase& c = GetParam();
  FormulaBox typed(0);
  Type(typed, c.keys);
  FormulaBox filled(1);
  filled.setBoxChars(EquationFromMarkup(c.markup));
  EXPECT_EQ(testing::RunsOf(*filled.document()), testing::RunsOf(*typed.document()));
  // A fill must not add a paragraph, not even for an equation that begins or ends with a run.
  EXPECT_EQ(filled.document()->blockCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Box, FilledLikeTyped,
    ::testing::Values(FillCase{"RunInside", "y=x^2\r+1", "y=x^2|+1"}, FillCase{"RunFirst", "^2\rx", "^2|x"},
                      FillCase{"RunLast", "y=x^3\r", "y=x^3|"}, FillCase{"NoRun", "y=2x+1", "y=2x+1"},
                      FillCase{"Symbols", "y=2p+rx", "y=2p+\xD6x"}, FillCase{"RaisedName", "y=e^s\rx", "y=e^sin|x"},
                      FillCase{"RaisedSymbols", "y=2^pr\rx", "y=2^p\xD6|x"},
                      FillCase{"CaretInsideRun", "y=2^x^2\r", "y=2^x^2|"},
                      FillCase{"Runs", "x^2\r+y^2\r=4", "x^2|+y^2|=4"}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(FormulaBox, CopyAndPasteUsePlainTextOnOneLine) {
  FormulaBox box(0);
  Type(box, "y=p");
  box.selectAll();
  box.copyToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("y=\u03C0"));
  // y=π is still selected after the copy, so the paste replaces it; the line break in the pasted
  // text becomes a space.
  QApplication::clipboard()->setText(QString::fromUtf8("\u221Ax\n+1"));
  box.pasteFromClipboard();
  EXPECT_EQ(box.toPlainText(), QString::fromUtf8("\u221Ax +1"));
  EXPECT_EQ(EquationCompileText(box.formulaChars()), "\xD6x +1");
}

// The keys and the edit menu that copy, cut and paste.
enum class ClipAction { CopyKeys, CopyInsertKeys, CutKeys, CopyMenu, PasteKeys, PasteInsertKeys, PasteMenu };

void Apply(FormulaBox& box, ClipAction action) {
  switch (action) {
    case ClipAction::CopyKeys: QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier); break;
    case ClipAction::CopyInsertKeys: QTest::keyClick(&box, Qt::Key_Insert, Qt::ControlModifier); break;
    // Shift+Delete is the cut key here, because Ctrl+X is the Axis Center command.
    case ClipAction::CutKeys: QTest::keyClick(&box, Qt::Key_Delete, Qt::ShiftModifier); break;
    // The menu actions are found by object name, so renaming CopyMenu or PasteMenu in the box
    // would leave a null pointer here.
    case ClipAction::CopyMenu: box.findChild<QAction*>("CopyMenu")->trigger(); break;
    case ClipAction::PasteKeys: QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); break;
    case ClipAction::PasteInsertKeys: QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier); break;
    case ClipAction::PasteMenu: box.findChild<QAction*>("PasteMenu")->trigger(); break;
  }
}

struct ClipboardCase {
  const char* name;
  ClipAction copy;
  ClipAction paste;
};

void PrintTo(const ClipboardCase& c, std::ostream* os) { *os << c.name; }

class RaisedRunsThroughTheClipboard : public ::testing::TestWithParam<ClipboardCase> {};

// x²+y²+z²=9 pasted as x2+y2+z2=9 would draw a plane without a word.
TEST_P(RaisedRunsThroughTheClipboard, PasteGivesBackTheSameEquation) {
  const ClipboardCase& c = GetParam();
  FormulaBox from(0), to(1);
  from.setBoxChars(EquationFromMarkup("x^2|+y^2|+z^2|=9"));
  from.selectAll();
  Apply(from, c.copy);
  EXPECT_EQ(QApplication::clipboard()->text(), "x^(2)+y^(2)+z^(2)=9");
  // to already holds y=, so the paste has to insert at the caret and not replace the content.
  Type(to, "y=");
  Apply(to, c.paste);
  EXPECT_EQ(EquationMarkup(to.formulaChars()), "y=x^2|+y^2|+z^2|=9");
  // Pasting raised runs must not switch the mode: what is typed next belongs on the base line.
  EXPECT_FALSE(to.inPowerMode());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, RaisedRunsThroughTheClipboard,
    ::testing::Values(ClipboardCase{"CtrlCThenCtrlV", ClipAction::CopyKeys, ClipAction::PasteKeys},
                      ClipboardCase{"CtrlInsertThenShiftInsert", ClipAction::CopyInsertKeys,
                                    ClipAction::PasteInsertKeys},
                      ClipboardCase{"ShiftDeleteThenCtrlV", ClipAction::CutKeys, ClipAction::PasteKeys},
                      ClipboardCase{"EditMenu", ClipAction::CopyMenu, ClipAction::PasteMenu}),
    [](const ::testing::TestParamInfo<ClipboardCase>& info) { return std::string(info.param.name); });

struct NothingSelectedCase {
  const char* name;
  const char* markup;  // the box's text, the caret at its end
  ClipAction action;
};

void PrintTo(const NothingSelectedCase& c, std::ostream* os) { *os << c.name; }

class NothingSelected : public ::testing::TestWithParam<NothingSelectedCase> {};

// Copy and Cut without a selection emptied the clipboard.
TEST_P(NothingSelected, LeavesTheClipboardAsItWas) {
  const NothingSelectedCase& c = GetParam();
  FormulaBox box(0);
  box.setBoxChars(EquationFromMarkup(c.markup));
  // A known text goes in first, so that an emptied or replaced clipboard shows.
  QApplication::clipboard()->setText("y=x^(2)");
  Apply(box, c.action);
  EXPECT_EQ(QApplication::clipboard()->text(), "y=x^(2)");
  // Shift+Delete without a selection must not delete from the box either.
  EXPECT_EQ(EquationMarkup(box.formulaChars()), c.markup);
}

INSTANTIATE_TEST_SUITE_P(Box, NothingSelected,
                         ::testing::Values(NothingSelectedCase{"EmptyBoxMenu", "", ClipAction::CopyMenu},
                                           NothingSelectedCase{"MenuWithoutSelection", "y=x", ClipAction::CopyMenu},
                                           NothingSelectedCase{"CtrlC", "y=x", ClipAction::CopyKeys},
                                           NothingSelectedCase{"CtrlInsert", "y=x", ClipAction::CopyInsertKeys},
                                           NothingSelectedCase{"ShiftDelete", "y=x", ClipAction::CutKeys}),
                         [](const ::testing::TestParamInfo<NothingSelectedCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(FormulaBox, MenuOffersCopyOnlyForASelection) {
  FormulaBox box(0);
  auto* copy = box.findChild<QAction*>("CopyMenu");
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isEnabled()) << "empty box";
  Type(box, "y=x");
  EXPECT_FALSE(copy->isEnabled()) << "caret only";
  box.selectAll();
  EXPECT_TRUE(copy->isEnabled()) << "all selected";
  // moveCursor without KeepAnchor drops the selection, which must switch the action off again.
  box.moveCursor(QTextCursor::End);
  EXPECT_FALSE(copy->isEnabled()) << "selection gone";
  EXPECT_TRUE(box.findChild<QAction*>("PasteMenu")->isEnabled());
}

TEST(FormulaBox, CopyOfPartOfARunCarriesOnlyWhatIsSelected) {
  FormulaBox box(0);
  box.setBoxChars(EquationFromMarkup("y=x^23|+1"));
  QTextCursor c = box.textCursor();
  // The text is y=x23+1, so position 4 lies between the raised 2 and the raised 3.
  c.setPosition(4);
  c.setPosition(7, QTextCursor::KeepAnchor);  // "3+1", the 3 raised
  box.setTextCursor(c);
  box.copyToClipboard();
  // The selection starts inside the run, yet the copied part gets its own opening bracket.
  EXPECT_EQ(QApplication::clipboard()->text(), "^(3)+1");
}

TEST(FormulaBox, PlainTextFromElsewhereRaisesItsBracketedRuns) {
  FormulaBox box(0);
  QApplication::clipboard()->setText(QString::fromUtf8("y=2^(x+1)·π^(2)"));
  box.pasteFromClipboard();
  // The carets and brackets of ^(x+1) and ^(2) are notation and vanish. Nine characters remain,
  // y=2x+1·π2, of which x+1 and the last 2 are raised.
  EXPECT_EQ(RaisedMask(box), "   ^^^  ^");
  EXPECT_EQ(EquationCompileText(box.formulaChars()), "y=2^(x+1)\xB7p^(2)");
}

TEST(FormulaBox, ExactFormatKeepsRunsThatBracketsCannotShow) {
  FormulaBox from(0), to(1);
  // A raised closing bracket: the plain text form cannot tell where the run ends.
  from.setBoxChars(EquationFromMarkup("y=(x^)|+1"));
  from.selectAll();
  from.copyToClipboard();
  // The copy offers plain text as well. With brackets the run would read ^()), where the first
  // closing bracket seems to end an empty run, so the markup checked below needs the exact format.
  ASSERT_TRUE(QApplication::clipboard()->mimeData()->hasText());
  to.pasteFromClipboard();
  EXPECT_EQ(EquationMarkup(to.formulaChars()), "y=(x^)|+1");
}

TEST(FormulaBox, PasteInPowerModeStaysRaised) {
  FormulaBox box(0);
  // The ^ without an Enter leaves the box in power mode, so the pasted 2+1 joins the open run, +
  // included.
  Type(box, "y=x^");
  QApplication::clipboard()->setText("2+1");
  box.pasteFromClipboard();
  EXPECT_TRUE(box.inPowerMode());
  EXPECT_EQ(EquationMarkup(box.formulaChars()), "y=x^2+1|");
}

TEST(FormulaBox, TableBoxRefusesNameSeparatorsTypedOrPasted) {
  FormulaBox box(4);
  box.setTableBox(true);
  box.setPlainBoxText("Run 1");
  QSignalSpy refused(&box, &FormulaBox::tableNameRefused);
  // The blank and pts are accepted, while :, ( and ) are refused one by one, which gives three
  // signals and the text Run 1 pts.
  Type(box, ": (pts)");
  ASSERT_EQ(refused.count(), 3);
  // The first argument is the number the box was made with, the second the refused character.
  EXPECT_EQ(refused[0][0].toInt(), 4);
  EXPECT_EQ(refused[0][1].value<char>(), ':');
  EXPECT_EQ(refused[1][1].value<char>(), '(');
  EXPECT_EQ(refused[2][1].value<char>(), ')');
  EXPECT_EQ(box.toPlainText(), "Run 1 pts");
  // A paste holding a separator is refused whole: no part of it is dropped.
  QApplication::clipboard()->setText("Data, v2");
  box.pasteFromClipboard();
  ASSERT_EQ(refused.count(), 4);
  EXPECT_EQ(refused[3][1].value<char>(), ',');
  EXPECT_EQ(box.toPlainText(), "Run 1 pts");
  QApplication::clipboard()->setText(" ^(2)");
  box.pasteFromClipboard();
  // One signal for the whole paste, although it holds both ( and ).
  EXPECT_EQ(refused.count(), 5);
  QApplication::clipboard()->setText(" v2");
  box.pasteFromClipboard();
  EXPECT_EQ(box.toPlainText(), "Run 1 pts v2");
}

}  // namespace
}  // namespace curvella
