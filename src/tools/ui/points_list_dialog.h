#pragma once
// "Points": the points of interest a Points search found, one row each
// with its kind, its box or boxes and its coordinates, to copy as the
// value table copies its cells.
#include <QDialog>
#include <functional>

#include "tools/point_marks.h"

namespace curvella {

class ValueTableModel;

class PointsList : public QDialog {
  Q_OBJECT
 public:
  using ClipboardWriter = std::function<void(const QString&)>;

  // copy receives the grid text (the system clipboard when not given).
  explicit PointsList(const PointMarks& points, QWidget* parent = nullptr, ClipboardWriter copy = {});

  const ValueTableModel& Table() const { return *model_; }

 signals:
  void helpRequested(const QString& keyword);

 private:
  ClipboardWriter copy_;
  ValueTableModel* model_;
};

}  // namespace curvella
