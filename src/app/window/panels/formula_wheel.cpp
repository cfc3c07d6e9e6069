#include "app/window/panels/formula_wheel.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

#include "app/window/panels/wheel_rows.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "editor/ui/formula_row.h"

namespace curvella {

namespace {
// One notch of a common wheel, in eighths of a degree.
constexpr int kNotch = 120;
}  // namespace

FormulaWheel::FormulaWheel(FormulaList& list) : QObject(&list), list_(list) {
  // Wheel events a row or box leaves unused climb to the moving frame.
  for (const char* name : {"EqContainerFrame", "EqMovingFrame"})
    if (QWidget* w = list.findChild<QWidget*>(QLatin1String(name))) w->installEventFilter(this);
  list.scrollBar()->installEventFilter(this);
}

bool FormulaWheel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
  const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
  if (std::abs(delta.x()) > std::abs(delta.y())) return QObject::eventFilter(watched, event);
  pendingDelta_ += delta.y();
  const int notches = pendingDelta_ / kNotch;
  pendingDelta_ -= notches * kNotch;
  // Turning the wheel away from the user (positive) moves the list up.
  if (notches != 0) ScrollRows(-notches);
  event->accept();
  return true;
}

void FormulaWheel::ScrollRows(int rows) {
  auto* row = qobject_cast<FormulaRow*>(list_.box(0)->parentWidget());
  if (!row) return;
  QScrollBar* bar = list_.scrollBar();
  bar->setValue(WheelScrollValue(bar->value(), rows, row->rowHeight(), bar->maximum()));
}

}  // namespace curvella
