#pragma once
// The function list (FunctionsList): a read-only reference of the math
// functions and of every short key, from the short-key table.
#include <QDialog>

namespace curvella {

class FunctionsList : public QDialog {
  Q_OBJECT
 public:
  explicit FunctionsList(QWidget* parent = nullptr);
};

}  // namespace curvella
