#pragma once
// "Area Options": strip width or strip count for the area tool. Hidden,
// not discarded, between uses; its tag tells the caller the outcome.
#include <QDialog>

class QLineEdit;
class QRadioButton;
class QCheckBox;

namespace curvella {

class Prompts;
struct AreaOptions;

class AreaForm : public QDialog {
  Q_OBJECT
 public:
  AreaForm(AreaOptions& options, Prompts& prompts, QWidget* parent = nullptr);

  // "OK" after Draw Area succeeded, "CANCEL" after Cancel.
  QString tag() const { return tag_; }

  void reject() override;  // Cancel and the Escape key

 private:
  void drawArea();
  void showOptions();

  AreaOptions& options_;
  Prompts& prompts_;
  QString tag_;
  QRadioButton* option_[2];
  QLineEdit* text_[2];
  QCheckBox* redraw_;
};

}  // namespace curvella
