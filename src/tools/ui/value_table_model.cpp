/*
 * Holds a table whose height is fixed in advance and whose rows arrive later in batches. Reset
 * sets the titles and row count and drops the old rows; Fill appends in order, and rows not yet
 * filled show blank. The row count stays the same during filling, so views are told through
 * dataChanged alone.
 */
#include "tools/ui/value_table_model.h"

namespace curvella {

void ValueTableModel::Reset(const QStringList& titles, int dataRows) {
  beginResetModel();
  titles_ = titles;
  dataRows_ = dataRows;
  rows_.clear();
  endResetModel();
}

void ValueTableModel::Fill(const QVector<Row>& rows) {
  const int room = dataRows_ - FilledRows();
  // Surplus rows are dropped: with 98 of 100 rows filled, a batch of 5 adds 2.
  const int n = std::min(room, static_cast<int>(rows.size()));
  if (n <= 0) return;
  const int first = FilledRows();
  rows_.append(rows.mid(0, n));
  emit dataChanged(index(first, 0), index(first + n - 1, columnCount() - 1));
}

int ValueTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : dataRows_; }

int ValueTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant ValueTableModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignTop);
  if (role != Qt::DisplayRole || index.row() >= FilledRows()) return {};
  // A Row has four cells, so there must be no more than four titles.
  return rows_[index.row()][index.column()];
}

QVariant ValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= titles_.size()) return {};
  return titles_[section];
}

QString ValueTableModel::GridText() const {
  QString text;
  for (const QString& t : titles_) text += t + QLatin1Char('\t');
  text += QStringLiteral("\r\n");
  for (int r = 0; r < dataRows_; ++r) {
    // Unfilled rows still get their tabs and line end, so a copy taken during a computation keeps
    // the shape of the grid.
    for (int c = 0; c < titles_.size(); ++c) text += (r < FilledRows() ? rows_[r][c] : QString()) + QLatin1Char('\t');
    text += QStringLiteral("\r\n");
  }
  return text;
}

}  // namespace curvella
