#pragma once
// The File menu commands (New, Open, Save, Save As), the file name and
// operation panels of the status bar, and the Coordinates Table window of
// the formula list.
#include <QDir>
#include <QObject>
#include <QString>

#include "app/window/panels/menu_table.h"
#include "document/document_snapshot.h"
#include "document/undo_state.h"

class QLabel;
class QStatusBar;
class QWidget;

namespace curvella {

class FormulaList;
class TableEditor;
struct EquationDocument;
struct Workspace;

class FileController : public QObject {
  Q_OBJECT
 public:
  // The program folder is read at each command: it is known only after
  // start-up.
  FileController(Workspace& ws, FormulaList& list, QStatusBar& statusBar, const QDir& programFolder, QWidget& window);

  void Run(MenuCommand command);
  // Open and Save return whether the document was replaced or written; a
  // failure leaves the document and the file as they were.
  void NewFile();
  bool OpenFile(const QString& path);
  bool SaveFile(const QString& path);
  QString currentFile() const { return currentFile_; }
  // The document as it is now counts as opened or saved.
  void MarkUnchanged();
  // Whether the document differs from what was last opened or saved.
  bool DocumentChanged();
  // The exit question, with the choice to save first when the document
  // changed; false keeps the program running.
  bool ConfirmExit();
  // The file the document belongs to with its saved state; undoing an Open
  // or New puts the one before back.
  FileIdentity identity() const;
  void SetIdentity(const FileIdentity& file);
  // The Coordinates Table window of table slot eq, created on first use.
  TableEditor* OpenTableEditor(int eq);

 signals:
  // The formula boxes are about to be replaced.
  void documentReplacing();
  // New put default axis settings in place.
  void axesReset();
  // Open read axis settings from the file.
  void axesLoaded();
  // Opened, saved or new: the document as it is counts as unchanged.
  void unchangedMarked();

 private:
  void LoadDocument(const EquationDocument& doc);
  // The document with its sliders, as the file would hold it.
  DocumentSnapshot Snapshot() const;
  // Save, or Save As when there is no file yet; false when cancelled or
  // failed.
  bool SaveCommand(bool askName);
  // Asks before the document is left (New, Open, Exit): the plain question
  // while nothing changed, else the offer to save first, where a failed or
  // cancelled save stays. True goes on.
  bool ConfirmLeaving(const char* question, const char* changedQuestion, const char* title);
  // A table name the file cannot hold is named in a message, not lost.
  bool TableNamesStorable();
  QString DocFolder() const;
  void ShowOperation(const QString& text);
  void ShowFileName(const QString& path);

  Workspace& ws_;
  FormulaList& list_;
  const QDir& programFolder_;
  QWidget& window_;
  QLabel* fileName_;
  QLabel* operation_;
  QString currentFile_;
  TableEditor* tableEditor_ = nullptr;
  DocumentSnapshot unchanged_;
};

}  // namespace curvella
