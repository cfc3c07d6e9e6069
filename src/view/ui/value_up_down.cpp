/*
 * Holds a clamped whole number that arrow steps change and setValue replaces silently. Listeners
 * get the raw step before value_ changes, and the new value after it.
 */
#include "view/ui/value_up_down.h"

#include <QLineEdit>
#include <algorithm>

namespace curvella {

ValueUpDown::ValueUpDown(const QString& name, int minimum, int maximum, int value, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), value_(value) {
  setObjectName(name);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  lineEdit()->setReadOnly(true);
  lineEdit()->setFocusPolicy(Qt::NoFocus);
  setFixedWidth(20);
}

void ValueUpDown::setValue(int value) { value_ = std::clamp(value, minimum_, maximum_); }

void ValueUpDown::stepBy(int steps) {
  emit stepped(steps);
  const int next = std::clamp(value_ + steps, minimum_, maximum_);
  if (next == value_) return;
  value_ = next;
  emit valueChanged(value_);
}

QAbstractSpinBox::StepEnabled ValueUpDown::stepEnabled() const {
  if (!isEnabled()) return StepNone;
  // Both arrows stay enabled at the bounds, because Qt does not step in a disabled direction and
  // stepped would then be missing for a press there.
  return StepUpEnabled | StepDownEnabled;
}

}  // namespace curvella
