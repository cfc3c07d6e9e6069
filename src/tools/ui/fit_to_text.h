#pragma once
// Line edits as wide as the longest text they are given to show.
class QLineEdit;
class QString;

namespace curvella {

// At least wide enough for text in the field's own font, with its margins
// and frame.
void FitToText(QLineEdit& field, const QString& text);

}  // namespace curvella
