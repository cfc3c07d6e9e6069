#pragma once
// "Value Table 2D": the values of the first ticked equation over a range.
// The rows are computed in short slices between window events, so a large
// table never stalls the window and Refresh (then "Cancel") or Close stop it.
#include <QDialog>
#include <functional>
#include <memory>

#include "tools/value_table.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace curvella {

class Prompts;
class ValueTableModel;

class ValueTable : public QDialog {
  Q_OBJECT
 public:
  using ClipboardWriter = std::function<void(const QString&)>;

  // Empty when no equation is ticked: the dialog does not open. The slots
  // must be compiled. copy receives the grid text (the system clipboard
  // when not given).
  static std::unique_ptr<ValueTable> Open(const ValueTableInputs& inputs, Prompts& prompts, QWidget* parent = nullptr,
                                          ClipboardWriter copy = {});

  bool Running() const { return sweep_ != nullptr; }
  const ValueTableModel& Table() const { return *model_; }
  // Rows of the grid, header row included.
  int GridRows() const;

 signals:
  void helpRequested(const QString& keyword);
  void computationFinished();

 public slots:
  void refresh();
  void reject() override;  // Close and the Escape key stop the computation

 private:
  ValueTable(const ValueTableInputs& inputs, Prompts& prompts, const ValueTableFields& fields, QWidget* parent,
             ClipboardWriter copy);
  void runSlice();
  void stop();
  ValueTableFields fieldsFromControls() const;

  ValueTableInputs in_;
  Prompts& prompts_;
  ValueTableFields fields_;
  ClipboardWriter copy_;
  QLineEdit* xx_[4];
  QLabel* yLabel_;
  QComboBox* step_;
  QPushButton* refresh_;
  QTableView* table_;
  ValueTableModel* model_;
  std::unique_ptr<ValueTableSweep> sweep_;
};

}  // namespace curvella
