#pragma once
// The Axis Center dialog: the view centre and the zoom typed directly.
// Built on first use; in the 2D view the Z field stays hidden for the rest
// of the run.
#include <QDialog>

#include "base/prompts.h"
#include "view/axis_center_settings.h"
#include "view/view_slice.h"

class QLabel;
class QLineEdit;

namespace curvella {

class ValueUpDown;

class AxisCenterDialog : public QDialog {
  Q_OBJECT
 public:
  // Faults of OK are shown through prompts.
  AxisCenterDialog(ViewSlice v, Prompts& prompts, QWidget* parent = nullptr);

  const AxisCenterSettings& fields() const { return fields_; }

 public slots:
  void Ok();
  void Default();

 private:
  void StoreFields();
  void ShowFields();

  ViewSlice v_;
  Prompts& prompts_;
  AxisCenterSettings fields_;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text4_ = nullptr;
  ValueUpDown* upDown1_ = nullptr;
};

}  // namespace curvella
