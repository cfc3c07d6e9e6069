#pragma once
// The Zoom Setup dialog: the factors of the Zoom In and Zoom Out buttons.
// Escape answers as OK does.
#include <QDialog>
#include <array>

#include "view/zoom_setup_settings.h"

class QLineEdit;

namespace curvella {

struct Workspace;
class ValueUpDown;

class ZoomSetupDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ZoomSetupDialog(Workspace& ws, QWidget* parent = nullptr);

 public slots:
  void Ok();
  void reject() override;

 private:
  Workspace& ws_;
  std::array<QLineEdit*, 2> text1_{};
  std::array<ValueUpDown*, 2> upDown1_{};
};

}  // namespace curvella
