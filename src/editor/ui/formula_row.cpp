/*
 * Lays out one row with fixed pixel offsets and paints its colour swatch. The constructor creates
 * the child widgets, places them by the row height that the box's font gives, and starts with a
 * solid black swatch. Later calls change only the swatch colours or the row width, so the vertical
 * layout stays as the constructor computed it.
 */
#include "editor/ui/formula_row.h"

#include <QCheckBox>
#include <algorithm>

#include "editor/ui/formula_box.h"

namespace curvella {

namespace {

constexpr int kCheckLeft = 3;
constexpr int kSwatchLeft = 22;
constexpr int kSwatchSize = 12;
constexpr int kBoxLeft = 38;
// 5 points at 96 pixels per inch.
constexpr int kRightMargin = 7;

QString Css(Colour c) { return QStringLiteral("rgb(%1,%2,%3)").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c)); }

QFrame* Swatch(const QString& name, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  return frame;
}

}  // namespace

FormulaRow::FormulaRow(int index, QWidget* parent)
    : QFrame(parent),
      check_(new QCheckBox(this)),
      swatch_(Swatch(QStringLiteral("EqColor(%1)").arg(index), this)),
      gradientStart_(Swatch(QStringLiteral("EqColorG1(%1)").arg(index), this)),
      gradientEnd_(Swatch(QStringLiteral("EqColorG2(%1)").arg(index), this)),
      box_(new FormulaBox(index, this)) {
  setObjectName(QStringLiteral("EqFrame(%1)").arg(index));
  setMouseTracking(true);
  check_->setObjectName(QStringLiteral("EqCheck(%1)").arg(index));
  // A click leaves the caret where the user was typing.
  check_->setFocusPolicy(Qt::TabFocus);
  // The height comes from box_'s font, so the box must exist by now. A font height of 16 gives h =
  // 30, a box 26 high and a swatch top of 9.
  const int h = rowHeight();
  box_->setGeometry(kBoxLeft, 2, 100, h - 4);
  check_->setGeometry(kCheckLeft, (h - 16) / 2, 16, 16);
  const int swatchTop = (h - kSwatchSize) / 2;
  swatch_->setGeometry(kSwatchLeft, swatchTop, kSwatchSize, kSwatchSize);
  // The two gradient halves together cover exactly the solid swatch's square.
  gradientStart_->setGeometry(kSwatchLeft, swatchTop, kSwatchSize, kSwatchSize / 2);
  gradientEnd_->setGeometry(kSwatchLeft, swatchTop + kSwatchSize / 2, kSwatchSize, kSwatchSize / 2);
  setSwatch(true, 0, 0);
}

int FormulaRow::rowHeight() const { return box_->fontMetrics().height() + 14; }

void FormulaRow::setSwatch(bool solid, Colour colour1, Colour colour2) {
  swatch_->setVisible(solid);
  gradientStart_->setVisible(!solid);
  gradientEnd_->setVisible(!solid);
  const Colour white = MakeColour(255, 255, 255);
  // A white swatch gets a black border so that its outline still shows on a white background.
  swatch_->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2;")
                             .arg(Css(colour1), colour1 == white ? QStringLiteral("black") : QStringLiteral("white")));
  gradientStart_->setStyleSheet(QStringLiteral("background-color: %1;").arg(Css(colour2)));
  gradientEnd_->setStyleSheet(QStringLiteral("background-color: %1;").arg(Css(colour1)));
  swatch_->raise();
}

void FormulaRow::fitWidth(int width) {
  resize(width, rowHeight());
  // A width of 300 leaves 300 - 38 - 3 - 7 = 252 for the box; rows narrower than the fixed parts
  // give 0, not a negative width.
  box_->resize(std::max(0, width - kBoxLeft - kCheckLeft - kRightMargin), box_->height());
  swatch_->raise();
}

}  // namespace curvella
