#pragma once
// The Range dialog: how far the plotters compute around the view centre.
// Hidden, not closed, so its fields keep what was last left in them; the
// fields live in the range settings.
#include <QDialog>
#include <array>

#include "base/prompts.h"
#include "view/view_slice.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace curvella {

class ValueUpDown;

class RangeDialog : public QDialog {
  Q_OBJECT
 public:
  // Faults of OK and the spinners are shown through prompts.
  RangeDialog(ViewSlice v, Prompts& prompts, QWidget* parent = nullptr);

  // Shows the range settings as they are now (Full Range or Axis Setup may
  // have changed them while the dialog was hidden).
  void updateRange();

 public slots:
  void Ok();
  void Cancel();
  void Default();
  void reject() override;

 signals:
  // The help viewer, with a partial keyword search.
  void helpRequested(const QString& keyword);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void StoreFields();
  void FullRangeClicked(bool ticked);
  void Spin(int field, int steps);

  ViewSlice v_;
  Prompts& prompts_;
  std::array<QLineEdit*, 6> text1_{};
  std::array<ValueUpDown*, 6> upDown1_{};
  QCheckBox* check1_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace curvella
