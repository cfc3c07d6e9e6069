#pragma once
// The cells of the value table: a fixed number of rows filled in order,
// with the column titles as the header row.
#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>
#include <array>

namespace curvella {

class ValueTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  // The cells of one row; those past the titles stay unused.
  using Row = std::array<QString, 4>;

  // dataRows empty rows under the given column titles.
  void Reset(const QStringList& titles, int dataRows);
  // Appends filled rows after the last filled one.
  void Fill(const QVector<Row>& rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  int FilledRows() const { return static_cast<int>(rows_.size()); }
  // Header row and every row, each cell followed by a tab, each row by CR LF.
  QString GridText() const;

 private:
  QStringList titles_;
  int dataRows_ = 0;
  QVector<Row> rows_;
};

}  // namespace curvella
