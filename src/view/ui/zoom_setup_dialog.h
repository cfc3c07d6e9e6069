#pragma once
// The Zoom Setup dialog: the factors of the Zoom In and Zoom Out buttons.
// Escape answers as OK does.
#include <QDialog>
#include <array>

#include "base/prompts.h"
#include "view/zoom_setup_settings.h"

class QLineEdit;

namespace curvella {

struct ViewState;
class ValueUpDown;

class ZoomSetupDialog : public QDialog {
  Q_OBJECT
 public:
  // Faults of OK are shown through prompts.
  ZoomSetupDialog(ViewState& view, Prompts& prompts, QWidget* parent = nullptr);

 public slots:
  void Ok();
  void reject() override;

 private:
  ViewState& view_;
  Prompts& prompts_;
  std::array<QLineEdit*, 2> text1_{};
  std::array<ValueUpDown*, 2> upDown1_{};
};

}  // namespace curvella
