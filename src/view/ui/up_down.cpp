/*
 * Keeps a whole number within fixed bounds behind a pair of arrows, with the line edit kept
 * read-only and out of the focus order. stepBy reports the raw step first and then, only if the
 * number moved, the new value.
 */
#include "view/ui/up_down.h"

#include <QLineEdit>
#include <algorithm>

namespace curvella {

UpDown::UpDown(const QString& name, int minimum, int maximum, int value, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum), value_(value) {
  setObjectName(name);
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  lineEdit()->setReadOnly(true);
  lineEdit()->setFocusPolicy(Qt::NoFocus);
  setFixedWidth(20);
}

void UpDown::setValue(int value) { value_ = std::clamp(value, minimum_, maximum_); }

void UpDown::stepBy(int steps) {
  emit stepped(steps);
  const int next = std::clamp(value_ + steps, minimum_, maximum_);
  // At a maximum of 100, a step of 1 from 100 is clamped back to 100, so only stepped goes out.
  if (next == value_) return;
  value_ = next;
  emit valueChanged(value_);
}

QAbstractSpinBox::StepEnabled UpDown::stepEnabled() const {
  if (!isEnabled()) return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

}  // namespace curvella
