#pragma once
// The "Axis3D Setup" dialog: Simple or Real World frame and the angle of
// the Real World model, with a preview. Choices act at once; no Cancel.
#include <QDialog>

#include "view/axis3d_model.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace curvella {

class SurfacePreview;

class Axis3DDialog : public QDialog {
  Q_OBJECT
 public:
  explicit Axis3DDialog(ViewSlice v, QWidget* parent = nullptr);

  Axis3DModel& model() { return model_; }

 signals:
  // OK: redraw the frame of the main 3D area (surfaces on it are erased).
  void main3DAxesChanged();

 public slots:
  void accept() override;  // OK
  void reject() override;  // Escape answers OK too

 private:
  void sync();

  Axis3DModel model_;
  SurfacePreview* preview_;
  QRadioButton* option1_;
  QRadioButton* option2_;
  QLabel* label2_;
  QLineEdit* text1_;
};

}  // namespace curvella
