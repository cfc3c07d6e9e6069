#pragma once
// The draw settings panel under the formula list: the selected slot's
// style in its dimension (" 2D Draw Setting " / " 3D Draw Setting "),
// applied at once to the selected slot and every marked slot.
#include <QFrame>
#include <array>

#include "platform/choosers.h"
#include "plot/settings/settings_panel_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace curvella {

class ColourSwatch;

class SettingsPanel : public QFrame {
  Q_OBJECT
 public:
  SettingsPanel(const PlotSlice& p, Prompts& prompts, QWidget* parent = nullptr);

  SettingsPanelModel& model() { return model_; }
  void setChoosers(Choosers choosers) { choosers_ = std::move(choosers); }

 public slots:
  // Fills the panel from the selected slot (CurrentEq).
  void UpdateSettingFrame();
  // Writes the changed fields into the selected and marked slots.
  bool SaveSettingFrame();
  // The scan options changed elsewhere (Calculation Setup).
  void syncScanOptions();

 signals:
  // A row's colour marks: connect to FormulaList::setSwatch.
  void colourMarksChanged(int slot, bool solid, Colour colour1, Colour colour2);
  // The "Horizontally" / "Vertically" boxes changed the scan options.
  void scanOptionsChanged();
  // A style was stored (the next drawing uses it).
  void settingsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void chooseColour(int k);
  void sync();

  CalculationModes& modes_;
  SettingsPanelModel model_;
  Choosers choosers_ = QtChoosers();
  QLabel* label_ = nullptr;
  QLineEdit* quality_ = nullptr;
  QSlider* slider_ = nullptr;
  std::array<ColourSwatch*, 2> boxes_{};
  QComboBox* colorCombo_ = nullptr;
  QComboBox* lineCombo_ = nullptr;
  QComboBox* drawCombo_ = nullptr;
  std::array<QCheckBox*, 2> complexity_{};
};

}  // namespace curvella
