#pragma once
// An up-down spinner of two small arrow buttons beside a field.
#include <QWidget>

namespace curvella {

class UpDown : public QWidget {
  Q_OBJECT
 public:
  explicit UpDown(const QString& name, QWidget* parent = nullptr);

 signals:
  void stepped(int delta);  // +1 up, -1 down
};

}  // namespace curvella
