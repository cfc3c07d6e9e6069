/*
 * Builds the pieces that the tool dialogs have in common. ToolDialogFrame comes first, as it
 * installs the layout and takes row 0 for the heading; the dialog then puts its own content in the
 * rows below. The widgets belong to their Qt parent, which deletes them, so callers may hold plain
 * pointers.
 */
#include "tools/ui/tool_dialog_parts.h"

#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace curvella {

QGridLayout* ToolDialogFrame(QDialog& dialog, const QString& caption, const QString& heading) {
  dialog.setWindowTitle(caption);
  // Changing the window flags hides a visible window, so this is called before the dialog is
  // shown.
  dialog.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* grid = new QGridLayout(&dialog);
  auto* label = new QLabel(heading, &dialog);
  label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt"));
  grid->addWidget(label, 0, 0, 1, 3);
  return grid;
}

QPushButton* DialogButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter would then
  // press the focused one.
  b->setAutoDefault(false);
  return b;
}

QTableView* GridView(QWidget* parent, QAbstractItemModel* model) {
  auto* table = new QTableView(parent);
  table->setObjectName(QStringLiteral("Table"));
  table->setModel(model);
  // The row height follows the view's font: a font 16 pixels high gives rows of 20.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
  table->verticalHeader()->hide();
  return table;
}

GridButtons AddGridButtons(QWidget* parent, QGridLayout& grid, int row) {
  const GridButtons b{DialogButton(parent, "CopyCommand", "=> Copy"), DialogButton(parent, "Command4", "Help"),
                      DialogButton(parent, "Command1", "Close")};
  b.copy->setToolTip(QStringLiteral("Copy table cells into clipboard"));
  grid.addWidget(b.copy, row, 0);
  grid.addWidget(b.help, row, 1);
  grid.addWidget(b.close, row, 2);
  return b;
}

}  // namespace curvella
