#pragma once
// The Range dialog: how far the plotters compute around the view centre.
// Hidden, not closed, so its fields keep what was last left in them; the
// fields live in the workspace's range settings.
#include <QDialog>
#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace curvella {

struct Workspace;
class ValueUpDown;

class RangeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit RangeDialog(Workspace& ws, QWidget* parent = nullptr);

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

  Workspace& ws_;
  std::array<QLineEdit*, 6> text1_{};
  std::array<ValueUpDown*, 6> upDown1_{};
  QCheckBox* check1_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace curvella
