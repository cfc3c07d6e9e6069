/*
 * Turns a PointMarks into a table dialog once, in the constructor: the marks become rows of text,
 * the model is sized and filled with them, and the grid view shows the model. The dialog keeps no
 * reference to the marks, so later changes to them do not reach an open table.
 */
#include "tools/ui/points_list_dialog.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include "tools/ui/tool_dialog_parts.h"
#include "tools/ui/value_table_model.h"

namespace curvella {

namespace {

// The cells follow the order of the column titles given to Reset in the constructor, so the two
// must be changed together.
QVector<ValueTableModel::Row> Rows(const PointMarks& points) {
  QVector<ValueTableModel::Row> rows;
  for (const PointOfInterest& p : points.found)
    rows.push_back({QString::fromStdString(PointKindCaption(p.kind)), QString::fromStdString(PointBoxesText(p)),
                    QString::fromStdString(PointCoordinateText(p, 0)),
                    QString::fromStdString(PointCoordinateText(p, 1))});
  return rows;
}

}  // namespace

PointsList::PointsList(const PointMarks& points, QWidget* parent, ClipboardWriter copy)
    : QDialog(parent), copy_(std::move(copy)) {
  // Calling an empty std::function throws, so the clipboard writer is filled in before the Copy
  // button can use it.
  if (!copy_) copy_ = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
  QGridLayout* grid = ToolDialogFrame(*this, QStringLiteral("Points"), QStringLiteral("Points of Interest"));
  model_ = new ValueTableModel(this);
  const QVector<ValueTableModel::Row> rows = Rows(points);
  // Reset has to come before Fill, which accepts no more rows than Reset announced. With no points
  // found, the table shows its titles alone.
  model_->Reset({QStringLiteral("Kind"), QStringLiteral("Box"), QStringLiteral("X-Value"), QStringLiteral("Y-Value")},
                static_cast<int>(rows.size()));
  model_->Fill(rows);
  QTableView* table = GridView(this, model_);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setMinimumSize(460, 240);
  grid->addWidget(table, 1, 0, 1, 3);
  const GridButtons buttons = AddGridButtons(this, *grid, 2);
  connect(buttons.copy, &QPushButton::clicked, this, [this] { copy_(model_->GridText()); });
  connect(buttons.help, &QPushButton::clicked, this,
          [this] { emit helpRequested(QStringLiteral("Points of Interest")); });
  connect(buttons.close, &QPushButton::clicked, this, &PointsList::reject);
}

}  // namespace curvella
