#pragma once
// The mouse wheel anywhere over the formula list (its rows, its boxes, its
// empty area and its scroll bar) scrolls the list by whole rows. A box
// that can scroll its own text keeps the wheel.
#include <QObject>

namespace curvella {

class FormulaList;

class FormulaWheel : public QObject {
 public:
  explicit FormulaWheel(FormulaList& list);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScrollRows(int rows);

  FormulaList& list_;
  int pendingDelta_ = 0;  // wheel turn not yet worth a whole notch
};

}  // namespace curvella
