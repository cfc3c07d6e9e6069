#pragma once
// The "Draw Setup" dialog: the selected slot's whole style in the chosen
// dimension, with a picture per draw mode and the three presets.
#include <QDialog>
#include <array>

#include "platform/choosers.h"
#include "plot/settings/draw_setup_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace curvella {

class ColourSwatch;

class DrawSetupDialog : public QDialog {
  Q_OBJECT
 public:
  DrawSetupDialog(const PlotSlice& p, Prompts& prompts, QWidget* parent = nullptr);

  DrawSetupModel& model() { return model_; }
  void setChoosers(Choosers choosers) { choosers_ = std::move(choosers); }

  // Shows the selected slot in the current dimension; call before exec().
  void LoadDrawAtt();

 signals:
  // OK stored the style: refresh the panel (UpdateSettingFrame).
  void settingsChanged();

 public slots:
  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* buildModeFrame();
  QWidget* buildResolutionFrame();
  QWidget* buildDrawFrame();
  QWidget* buildColorFrame();
  QWidget* buildPresetFrame();
  void chooseColour(int k);
  void sync();

  Prompts& prompts_;
  DrawSetupModel model_;
  Choosers choosers_ = QtChoosers();
  std::array<QRadioButton*, 2> mode_{};
  QLineEdit* quality_ = nullptr;
  QSlider* slider_ = nullptr;
  std::array<QRadioButton*, 4> drawModes_{};
  std::array<QLabel*, 4> pictures_{};
  QComboBox* lineCombo_ = nullptr;
  std::array<QRadioButton*, 2> colourOption_{};
  std::array<ColourSwatch*, 2> boxes_{};
  QComboBox* colorCombo_ = nullptr;
  std::array<QRadioButton*, 3> axis_{};
};

}  // namespace curvella
