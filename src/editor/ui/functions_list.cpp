/*
 * Builds a dialog that shows the function names and the short keys, both read from shared tables,
 * so an entry added there appears here without a change to this code. Two helpers each make a
 * titled group box, and the constructor stacks them above a Close button. The content is read
 * once, at construction.
 */
#include "editor/ui/functions_list.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/function_list_texts.h"
#include "editor/short_keys.h"

namespace curvella {

namespace {

// The length is passed along because a string_view need not end in a zero character.
QString Text(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

QGroupBox* MathFunctionsFrame(QWidget* parent) {
  auto* frame = new QGroupBox(Text(MathFunctionsTitle), parent);
  frame->setObjectName("MathFrame");
  auto* list = new QListWidget(frame);
  list->setObjectName("FunctionList");
  for (std::string_view name : MathFunctions) list->addItem(Text(name));
  auto* note = new QLabel(Text(FunctionListNote), frame);
  note->setObjectName("NoteLabel");
  note->setWordWrap(true);
  auto* layout = new QHBoxLayout(frame);
  layout->addWidget(list);
  layout->addWidget(note, 1);
  return frame;
}

// The row count comes from the ShortKeys table, so the loop's index is valid for both the widget
// and the table.
QGroupBox* ShortKeysFrame(QWidget* parent) {
  auto* frame = new QGroupBox(Text(ShortKeysTitle), parent);
  frame->setObjectName("ShortKeysFrame");
  auto* table = new QTableWidget(static_cast<int>(ShortKeys.size()), 2, frame);
  table->setObjectName("ShortKeyTable");
  table->setHorizontalHeaderLabels({"Command", "Short Key"});
  // Hidden from view only: this header still governs the row heights set below.
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  for (int row = 0; row < table->rowCount(); ++row) {
    table->setItem(row, 0, new QTableWidgetItem(Text(ShortKeys[row].description)));
    table->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(ShownKey(ShortKeys[row].key))));
  }
  // Rows as high as their text, so that more of the keys show at once.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(table);
  return frame;
}

}  // namespace

FunctionsList::FunctionsList(QWidget* parent) : QDialog(parent) {
  setObjectName("FunctionsList");
  setWindowTitle(Text(FunctionListCaption));
  auto* close = new QPushButton("Close", this);
  close->setObjectName("CloseButton");
  // Closing hides the dialog and does not delete it, so its owner can show it again without
  // rebuilding the lists.
  connect(close, &QPushButton::clicked, this, &QDialog::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MathFunctionsFrame(this));
  // The keys are the longer list: theirs is the room the window grows by.
  layout->addWidget(ShortKeysFrame(this), 1);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(420, 600);
}

}  // namespace curvella
