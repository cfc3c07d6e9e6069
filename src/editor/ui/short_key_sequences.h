#pragma once
// The short-key table in Qt's terms.
#include <QKeySequence>
#include <QList>
#include <string>

#include "editor/short_keys.h"

class QKeyEvent;

namespace curvella {

QList<QKeySequence> KeySequencesOf(KeyAction action);

// A pressed key written as the table writes its keys.
std::string PressedKey(const QKeyEvent& event);

}  // namespace curvella
