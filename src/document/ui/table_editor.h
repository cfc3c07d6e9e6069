#pragma once
// The Coordinates Table window (Coord): the points of the current table
// slot in a grid, edited in place through ValText and stored only by OK.
#include <QDialog>
#include <functional>

#include "base/prompts.h"
#include "document/table_editor_model.h"
#include "language/eq_slot.h"

class QLineEdit;
class QTableWidget;

namespace curvella {

// Puts plain text on the clipboard; tests capture it instead.
using ClipboardWriter = std::function<void(const QString& text)>;
ClipboardWriter SystemClipboard();

class TableEditor : public QDialog {
  Q_OBJECT
 public:
  TableEditor(EquationTable& equations, Prompts& prompts, QWidget* parent = nullptr,
              ClipboardWriter clipboard = SystemClipboard());

  // Fills the grid from the points of the slot CurrentEq.
  void init();

  // Grid coordinates: row 0 is the header (X, Y), column 0 the row numbers.
  int GridRows() const;
  QString GridCell(int row, int col) const;

  void ShowCellEditor(int row, int col);
  // False when ValText holds text that is not a number (it stays open).
  bool CommitCellEdit();
  void CopyGridToClipboard(int r1, int r2, int c1, int c2);

  QTableWidget* table() const { return table_; }
  QLineEdit* valText() const { return valText_; }

 public slots:
  void AddCommand();
  void RemoveCommand();
  void CopyCommand();
  void OkCommand();
  void CancelCommand();

 signals:
  // OK stored the grid as the slot's points.
  void pointsStored(int slot);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Each button first ends a pending edit; false when that edit is refused.
  bool LeaveCell();
  void SetRow(int gridRow, const CoordRow& row);

  EquationTable& equations_;
  Prompts& prompts_;
  ClipboardWriter clipboard_;
  QTableWidget* table_;
  QLineEdit* valText_;
  int slot_ = 0;
  int editRow_ = 0, editCol_ = 0;
};

}  // namespace curvella
