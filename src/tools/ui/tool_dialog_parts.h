#pragma once
// What the tools' dialogs are built of alike: the tool-window frame with
// its bold heading, named buttons, and the grid of a table with its
// "=> Copy", "Help" and "Close" row.
#include <QString>

class QAbstractItemModel;
class QDialog;
class QGridLayout;
class QPushButton;
class QTableView;
class QWidget;

namespace curvella {

// Caption, the frame without minimise, maximise or control box, and the
// heading in row 0 across three columns.
QGridLayout* ToolDialogFrame(QDialog& dialog, const QString& caption, const QString& heading);

// A button that Enter does not press unless it is made the default.
QPushButton* DialogButton(QWidget* parent, const char* name, const char* caption);

// The grid control "Table" showing the model, without row numbers.
QTableView* GridView(QWidget* parent, QAbstractItemModel* model);

struct GridButtons {
  QPushButton* copy;   // CopyCommand
  QPushButton* help;   // Command4
  QPushButton* close;  // Command1
};

// The row under the grid, in three columns of the layout.
GridButtons AddGridButtons(QWidget* parent, QGridLayout& grid, int row);

}  // namespace curvella
