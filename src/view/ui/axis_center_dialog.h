#pragma once
// The Axis Center dialog: the view centre and the zoom typed directly.
// Built on first use; in the 2D view the Z field stays hidden for the rest
// of the run.
#include <QDialog>

#include "view/axis_center_settings.h"

class QLabel;
class QLineEdit;

namespace curvella {

struct Workspace;
class ValueUpDown;

class AxisCenterDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AxisCenterDialog(Workspace& ws, QWidget* parent = nullptr);

  const AxisCenterSettings& fields() const { return fields_; }

 public slots:
  void Ok();
  void Default();

 private:
  void StoreFields();
  void ShowFields();

  Workspace& ws_;
  AxisCenterSettings fields_;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text4_ = nullptr;
  ValueUpDown* upDown1_ = nullptr;
};

}  // namespace curvella
