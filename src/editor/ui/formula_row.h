#pragma once
// One row of the formula list (EqFrame(i)): tick box, colour swatch and
// formula box.
#include <QFrame>

#include "base/colour.h"

class QCheckBox;

namespace curvella {

class FormulaBox;

class FormulaRow : public QFrame {
  Q_OBJECT
 public:
  FormulaRow(int index, QWidget* parent);

  QCheckBox* check() const { return check_; }
  FormulaBox* box() const { return box_; }

  // Solid: EqColor shows colour1. Gradient: EqColorG1 shows colour2 and
  // EqColorG2 colour1.
  void setSwatch(bool solid, Colour colour1, Colour colour2);
  // Row width; the box takes what the tick box and swatch leave.
  void fitWidth(int width);
  int rowHeight() const;

 private:
  QCheckBox* check_;
  QFrame* swatch_;
  QFrame* gradientStart_;
  QFrame* gradientEnd_;
  FormulaBox* box_;
};

}  // namespace curvella
