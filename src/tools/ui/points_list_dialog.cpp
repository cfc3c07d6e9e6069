#include "tools/ui/points_list_dialog.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "tools/ui/value_table_model.h"

namespace curvella {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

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
  if (!copy_) copy_ = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
  setWindowTitle(QStringLiteral("Points"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* grid = new QGridLayout(this);
  auto* heading = new QLabel(QStringLiteral("Points of Interest"), this);
  heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt"));
  grid->addWidget(heading, 0, 0, 1, 3);

  model_ = new ValueTableModel(this);
  const QVector<ValueTableModel::Row> rows = Rows(points);
  model_->Reset({QStringLiteral("Kind"), QStringLiteral("Box"), QStringLiteral("X-Value"), QStringLiteral("Y-Value")},
                static_cast<int>(rows.size()));
  model_->Fill(rows);
  auto* table = new QTableView(this);
  table->setObjectName(QStringLiteral("Table"));
  table->setModel(model_);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
  table->verticalHeader()->hide();
  table->setMinimumSize(460, 240);
  grid->addWidget(table, 1, 0, 1, 3);

  auto* copyButton = Button(this, "CopyCommand", "=> Copy");
  copyButton->setToolTip(QStringLiteral("Copy table cells into clipboard"));
  auto* help = Button(this, "Command4", "Help");
  auto* close = Button(this, "Command1", "Close");
  grid->addWidget(copyButton, 2, 0);
  grid->addWidget(help, 2, 1);
  grid->addWidget(close, 2, 2);
  connect(copyButton, &QPushButton::clicked, this, [this] { copy_(model_->GridText()); });
  connect(help, &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("Points of Interest")); });
  connect(close, &QPushButton::clicked, this, &PointsList::reject);
}

}  // namespace curvella
