#pragma once
// The "Axis Setup" dialog (AxisSet): five tabs over the axis settings, a
// live preview drawn by the axis renderer, and OK, Cancel, Default, Help.
// It is made once at start-up and hidden, not closed, between uses.
#include <QDialog>
#include <array>
#include <map>
#include <vector>

#include "platform/choosers.h"
#include "view/axis_setup_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTabBar;

namespace curvella {

class ColourSwatch;
class SurfacePreview;

class AxisSetupDialog : public QDialog {
  Q_OBJECT
 public:
  // Faults of OK are shown through prompts.
  AxisSetupDialog(ViewSlice v, Prompts& prompts, QWidget* parent = nullptr);

  AxisSetupModel& model() { return model_; }
  void setChoosers(Choosers choosers) { choosers_ = std::move(choosers); }

  // Opened by a double click on the 3D area: the preview in 3D.
  void InitForMode3D();
  // The main window's resize runs OK while the dialog is hidden.
  bool RunOk();
  // After an equation file was read into the axis settings list.
  void LoadCurrentAtt();
  // The preview takes the main drawing area's proportions.
  void ResizePreview(QSize drawArea);

 signals:
  // OK of the visible dialog: redraw the axes of both drawing areas.
  void axesChanged();
  // Help: open the help at a partial keyword search for the keyword.
  void helpRequested(const QString& keyword);

 public slots:
  void accept() override;  // OK
  void reject() override;  // Cancel

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildCenterPage();
  QWidget* buildDivPage(int first, const char* heading, const char* const labels[4]);
  QWidget* buildRangePage();
  QWidget* buildAppearPage();
  QWidget* buildButtons();
  QLineEdit* makeField(const QString& name);
  QCheckBox* makeCheck(AxisCheck box, const QString& name, const QString& text);
  QRadioButton* makeOption(const QString& name, const QString& text, bool AxisSetupModel::Fields::*option, bool value);
  void chooseColour(int k);
  void chooseFont();
  void sync();

  ViewSlice v_;
  Prompts& prompts_;
  AxisSetupModel model_;
  Choosers choosers_ = QtChoosers();
  QTabBar* tabs_ = nullptr;
  QStackedWidget* frames_ = nullptr;
  SurfacePreview* preview_ = nullptr;
  std::array<QLineEdit*, 8> div_{};
  std::array<QSlider*, 8> sliders_{};
  std::array<QLabel*, 8> divLabels_{};
  std::array<QLineEdit*, 3> centre_{};
  std::array<QLineEdit*, 6> range_{};
  std::map<AxisCheck, QCheckBox*> checks_;
  std::array<ColourSwatch*, 4> colours_{};
  std::array<QComboBox*, 3> sizes_{};
  std::vector<std::pair<QRadioButton*, std::pair<bool AxisSetupModel::Fields::*, bool>>> options_;
  std::array<QRadioButton*, 2> previewMode_{};
  QLabel* centerLabel_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace curvella
