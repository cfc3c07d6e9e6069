#include "tools/ui/fit_to_text.h"

#include <QLineEdit>

namespace curvella {

void FitToText(QLineEdit& field, const QString& text) {
  field.ensurePolished();
  const QFontMetrics metrics = field.fontMetrics();
  // Qt's size hint makes room for 17 x's: the rest is margins and frame.
  const int chrome = field.sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
  // One more pixel for the caret behind the last character.
  field.setMinimumWidth(chrome + metrics.horizontalAdvance(text) + 1);
}

}  // namespace curvella
