#pragma once
// "Area Options": strip width or strip count for the area tool. Hidden,
// not discarded, between uses; its tag tells the caller the outcome.
#include <QDialog>
#include <functional>

#include "tools/tool_state.h"

class QLineEdit;
class QRadioButton;
class QCheckBox;

namespace curvella {

class AreaForm : public QDialog {
  Q_OBJECT
 public:
  // drawArea: runs the area tool on the options typed; false keeps the
  // form open.
  AreaForm(AreaOptions& options, std::function<bool(AreaOptions&)> drawArea, QWidget* parent = nullptr);

  // "OK" after Draw Area succeeded, "CANCEL" after Cancel.
  QString tag() const { return tag_; }

  void reject() override;  // Cancel and the Escape key

 private:
  void drawArea();
  void showOptions();

  AreaOptions& options_;
  std::function<bool(AreaOptions&)> drawArea_;
  QString tag_;
  QRadioButton* option_[2];
  QLineEdit* text_[2];
  QCheckBox* redraw_;
};

}  // namespace curvella
