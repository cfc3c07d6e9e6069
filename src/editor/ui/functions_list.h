#pragma once
// The function list (FunctionsList): a read-only reference of the math
// functions and the shortcut keys.
#include <QDialog>

namespace curvella {

class FunctionsList : public QDialog {
  Q_OBJECT
 public:
  explicit FunctionsList(QWidget* parent = nullptr);
};

}  // namespace curvella
