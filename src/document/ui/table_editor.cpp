/*
 * Shows a table's points in a grid dialog and edits them through one line edit laid over the
 * active cell. Opening copies the slot's points into the grid, and edits then touch only the grid
 * until OK reads it all back and stores it. Cell movement and the buttons other than Cancel first
 * commit the open edit, and those buttons do nothing if it is refused. Grid coordinates count the
 * header row and number column, so they are one higher than the widget's own indices.
 */
#include "document/ui/table_editor.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/fault.h"
#include "document/equation_document.h"
#include "platform/code_page.h"

namespace curvella {

namespace {

constexpr int NumberColumnChars = 8;
constexpr int CoordColumnChars = 24;

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  // Dialog buttons are auto-default otherwise, and Enter could then press one of them.
  b->setAutoDefault(false);
  return b;
}

QTableWidgetItem* CoordItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Leaves out the editable flag, since editing goes through the overlaid line edit.
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

ClipboardWriter SystemClipboard() {
  return [](const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
  };
}

TableEditor::TableEditor(EquationTable& equations, Prompts& prompts, QWidget* parent, ClipboardWriter clipboard)
    : QDialog(parent),
      equations_(equations),
      prompts_(prompts),
      clipboard_(std::move(clipboard)),
      table_(new QTableWidget(0, 2, this)) {
  setObjectName(QStringLiteral("Coord"));
  setWindowTitle(QStringLiteral("Coordinates Table"));
  table_->setObjectName(QStringLiteral("Table"));
  table_->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Y")});
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  const int charWidth = table_->fontMetrics().averageCharWidth();
  table_->verticalHeader()->setFixedWidth(NumberColumnChars * charWidth);
  for (int c = 0; c < 2; ++c) table_->setColumnWidth(c, CoordColumnChars * charWidth);
  // Comes to 8 + 2 * 24 + 4 = 60 average character widths.
  table_->setMinimumWidth((NumberColumnChars + 2 * CoordColumnChars + 4) * charWidth);
  table_->installEventFilter(this);

  // A child of the viewport, so a cell's visual rectangle can be used directly as its geometry.
  valText_ = new QLineEdit(table_->viewport());
  valText_->setObjectName(QStringLiteral("ValText"));
  valText_->setAlignment(Qt::AlignRight);
  valText_->hide();
  valText_->installEventFilter(this);

  auto* add = Button(this, "AddCommand", "+");
  auto* remove = Button(this, "RemoveCommand", "-");
  auto* copy = Button(this, "CopyCommand", "=> Copy");
  copy->setToolTip(QStringLiteral("Copy table cells into clipboard"));
  auto* ok = Button(this, "OkCommand", "OK");
  auto* cancel = Button(this, "CancelCommand", "Cancel");
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {add, remove, copy}) buttons->addWidget(b);
  buttons->addStretch(1);
  for (QPushButton* b : {ok, cancel}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);

  connect(add, &QPushButton::clicked, this, &TableEditor::AddCommand);
  connect(remove, &QPushButton::clicked, this, &TableEditor::RemoveCommand);
  connect(copy, &QPushButton::clicked, this, &TableEditor::CopyCommand);
  connect(ok, &QPushButton::clicked, this, &TableEditor::OkCommand);
  connect(cancel, &QPushButton::clicked, this, &TableEditor::CancelCommand);
  // Widget cell (0, 0) is grid cell (1, 1), hence the added ones.
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { ShowCellEditor(r + 1, c + 1); });
  // The result is ignored here: a refused edit leaves the editor open over its old cell.
  connect(table_, &QTableWidget::currentCellChanged, this, [this] { CommitCellEdit(); });
}

void TableEditor::init() {
  // The slot is remembered so that OK writes to the table that was loaded, even if the current row
  // changes meanwhile. Call this before showing the dialog for a table.
  slot_ = equations_.CurrentEq;
  valText_->hide();
  const std::vector<CoordRow> rows = CoordRows(equations_.boxes[slot_].equation.Points);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) SetRow(static_cast<int>(i) + 1, rows[i]);
}

void TableEditor::SetRow(int gridRow, const CoordRow& row) {
  table_->setVerticalHeaderItem(gridRow - 1, new QTableWidgetItem(FromCodePage(row[0])));
  for (int c = 1; c <= 2; ++c) table_->setItem(gridRow - 1, c - 1, CoordItem(FromCodePage(row[c])));
}

int TableEditor::GridRows() const { return table_->rowCount() + 1; }

// Cells outside the grid or without an item read as empty text, so callers need no checks of their
// own.
QString TableEditor::GridCell(int row, int col) const {
  if (row < 0 || row >= GridRows() || col < 0 || col > 2) return {};
  if (row == 0) return col == 0 ? QString() : table_->horizontalHeaderItem(col - 1)->text();
  if (col == 0) {
    const QTableWidgetItem* number = table_->verticalHeaderItem(row - 1);
    return number ? number->text() : QString();
  }
  const QTableWidgetItem* item = table_->item(row - 1, col - 1);
  return item ? item->text() : QString();
}

void TableEditor::ShowCellEditor(int row, int col) {
  // The pending edit must be committed before editRow_ and editCol_ change, or its text would land
  // in the new cell.
  if (row < 1 || row >= GridRows() || col < 1 || col > 2 || !CommitCellEdit()) return;
  editRow_ = row;
  editCol_ = col;
  valText_->setGeometry(table_->visualRect(table_->model()->index(row - 1, col - 1)));
  valText_->setText(GridCell(row, col));
  valText_->show();
  valText_->setFocus();
  valText_->selectAll();
}

bool TableEditor::CommitCellEdit() {
  // Tests the editor's own hidden state, which does not depend on whether the dialog itself is on
  // screen.
  if (valText_->isHidden()) return true;
  const QString typed = valText_->text();
  // An emptied editor closes without touching the cell, so the old value stays.
  if (typed.isEmpty()) {
    valText_->hide();
    return true;
  }
  const auto text = CommitCellText(ToCodePage(typed));
  if (!text) {
    ShowInvalidEntry(prompts_, InvalidCellText);
    return false;
  }
  // Skips the store when the edited row is no longer in the grid.
  if (editRow_ < GridRows()) table_->setItem(editRow_ - 1, editCol_ - 1, CoordItem(FromCodePage(*text)));
  valText_->hide();
  return true;
}

bool TableEditor::LeaveCell() { return CommitCellEdit(); }

bool TableEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (watched == valText_ && enter) {
    // After a refused value the cell keeps its old text.
    CommitCellEdit();
    // Hides the editor even when the commit was refused, which otherwise leaves it open.
    valText_->hide();
    table_->setFocus();
    return true;
  }
  if (watched == valText_ && key->key() == Qt::Key_Escape) {
    // Escape is consumed here, so it ends the edit without also closing the dialog.
    valText_->hide();
    table_->setFocus();
    return true;
  }
  const QString typed = key->text();
  if (watched == table_ && !typed.isEmpty() && typed[0].isPrint() && table_->currentRow() >= 0) {
    // Typing replaces the cell's content.
    ShowCellEditor(table_->currentRow() + 1, table_->currentColumn() + 1);
    // Replaces the old cell text that opening the editor put there, so the pressed key becomes the
    // first character.
    valText_->setText(typed);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TableEditor::AddCommand() {
  if (!LeaveCell() || table_->rowCount() >= static_cast<int>(MaxTablePoints)) return;
  // The header makes GridRows one more than the data rows, so it serves as both the new row count
  // and the new row's number: with 6 rows it is 7.
  const int row = GridRows();
  table_->setRowCount(row);
  SetRow(row, CoordRow{std::to_string(row), "", ""});
}

void TableEditor::RemoveCommand() {
  // The edit is committed first, while its row still exists; the last row is then dropped
  // whichever cell is current.
  if (!LeaveCell() || table_->rowCount() == 0) return;
  table_->setRowCount(table_->rowCount() - 1);
}

void TableEditor::CopyCommand() {
  if (!LeaveCell()) return;
  // Takes in the header row and the number column along with the coordinates.
  CopyGridToClipboard(0, GridRows() - 1, 0, 2);
}

void TableEditor::CopyGridToClipboard(int r1, int r2, int c1, int c2) {
  // Cells go to the code page for the block text, and the finished block is converted back for the
  // clipboard.
  const std::string text = GridBlockText(r1, r2, c1, c2, [this](int r, int c) { return ToCodePage(GridCell(r, c)); });
  clipboard_(FromCodePage(text));
}

void TableEditor::OkCommand() {
  if (!LeaveCell()) return;
  std::vector<CoordRow> rows;
  // Starts at 1 to leave out the header; column 0 goes along so a failure can name its row.
  for (int r = 1; r < GridRows(); ++r)
    rows.push_back({ToCodePage(GridCell(r, 0)), ToCodePage(GridCell(r, 1)), ToCodePage(GridCell(r, 2))});
  GridPoints read = ReadCoordRows(rows);
  if (!read.Failure.empty()) {
    ShowInvalidEntry(prompts_, read.Failure);
    return;
  }
  // Reached only when the whole grid was read, so a refusal leaves the slot's points untouched and
  // the dialog open.
  equations_.boxes[slot_].equation.Points = std::move(read.Points);
  // Sent after the points are in the slot, so a directly connected receiver already sees the new
  // ones.
  emit pointsStored(slot_);
  accept();
}

void TableEditor::CancelCommand() {
  // Drops the pending edit without checking it, so invalid text cannot hold the dialog open.
  valText_->hide();
  reject();
}

}  // namespace curvella
