/*
 * Checks that the short key table and the text made from a key press share one spelling, Qt's
 * portable text. Table keys are parsed and written back, two actions' sequences are compared
 * whole, and constructed key events are turned into text.
 */
#include "editor/ui/short_key_sequences.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace curvella {
namespace {

// A key the table writes otherwise than Qt would never match a key press.
TEST(ShortKeySequences, EveryKeyOfTheTableIsOneKeyAsQtWritesIt) {
  for (const ShortKey& k : ShortKeys) {
    const QString written = QString::fromLatin1(k.key.data(), static_cast<qsizetype>(k.key.size()));
    const QKeySequence sequence = QKeySequence::fromString(written, QKeySequence::PortableText);
    // A chord such as "Ctrl+K, Ctrl+C" would parse to two keys and fail here.
    EXPECT_EQ(sequence.count(), 1) << k.key;
    EXPECT_NE(sequence[0].key(), Qt::Key_unknown) << k.key;
    // Parsing is laxer than writing: "Shift+Ctrl+Z" parses, but comes back as "Ctrl+Shift+Z".
    EXPECT_EQ(sequence.toString(QKeySequence::PortableText), written) << k.key;
  }
}

TEST(ShortKeySequences, AnActionGetsEachOfItsKeys) {
  // List equality includes the order, so Ctrl+Shift+Z has to come before Ctrl+Y.
  EXPECT_EQ(KeySequencesOf(KeyAction::Redo),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
  EXPECT_EQ(KeySequencesOf(KeyAction::Help), QList<QKeySequence>{QKeySequence(Qt::Key_F1)});
}

// The keypad modifier leaves no trace in the text. Shift is dropped for plus but kept for equals
// and Z.
TEST(ShortKeySequences, PressedKeysAreWrittenAsTheTableWritesThem) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* pressed;
  } cases[] = {
      {"keypad plus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl++"},
      {"shifted plus of the main keyboard", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl++"},
      {"equals", Qt::Key_Equal, Qt::ControlModifier, "Ctrl+="},
      {"shifted equals is another key", Qt::Key_Equal, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+="},
      {"keypad minus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+-"},
      {"keypad Delete", Qt::Key_Delete, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+Del"},
      {"redo", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
      {"help", Qt::Key_F1, Qt::NoModifier, "F1"},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(PressedKey(event), c.pressed) << c.name;
  }
}

}  // namespace
}  // namespace curvella
