#include "editor/ui/short_key_sequences.h"

#include <QKeyEvent>

namespace curvella {

QList<QKeySequence> KeySequencesOf(KeyAction action) {
  QList<QKeySequence> sequences;
  for (std::string_view key : KeysOf(action))
    sequences.push_back(QKeySequence::fromString(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())),
                                                 QKeySequence::PortableText));
  return sequences;
}

std::string PressedKey(const QKeyEvent& event) {
  // The keypad's keys are the main keyboard's; the + of the main keyboard
  // comes with the Shift that makes it on most layouts.
  Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (event.key() == Qt::Key_Plus) modifiers &= ~Qt::ShiftModifier;
  const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())));
  return pressed.toString(QKeySequence::PortableText).toStdString();
}

}  // namespace curvella
