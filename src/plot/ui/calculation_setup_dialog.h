#pragma once
// The "Calculation Setup" dialog: simple, advanced or automatic
// calculation for 2D and 3D (and reliable for 2D), the two scan options of the implicit 2D
// plotter, the threads implicit passes search on, and a description of the
// mode under the pointer.
#include <QDialog>
#include <array>
#include <map>

#include "plot/settings/calculation_setup_model.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace curvella {

class CalculationSetupDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CalculationSetupDialog(CalculationModes& modes, QWidget* parent = nullptr);

  CalculationSetupModel& model() { return model_; }

 public slots:
  // The scan options changed in the settings panel.
  void syncFromModes();

 signals:
  void scanOptionsChanged();
  void helpRequested(const QString& topic);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addModeFrames(QGridLayout* grid);
  void sync();

  CalculationModes& modes_;
  CalculationSetupModel model_;
  std::map<QObject*, CalcOption> options_;
  std::array<QCheckBox*, 2> scans_{};
  QSpinBox* workers_ = nullptr;
  QLabel* description_ = nullptr;
};

}  // namespace curvella
