#pragma once
// An up-down spinner without a text field of its own: it sits beside a
// text box whose text the dialog owns.
#include <QAbstractSpinBox>

namespace curvella {

class ValueUpDown : public QAbstractSpinBox {
  Q_OBJECT
 public:
  ValueUpDown(const QString& name, int minimum, int maximum, int value, QWidget* parent = nullptr);

  int value() const { return value_; }
  // Sets the value without announcing it.
  void setValue(int value);
  void stepBy(int steps) override;

 signals:
  // Every press of an arrow, with the value it leads to.
  void stepped(int steps);
  void valueChanged(int value);

 protected:
  StepEnabled stepEnabled() const override;

 private:
  int minimum_, maximum_, value_;
};

}  // namespace curvella
