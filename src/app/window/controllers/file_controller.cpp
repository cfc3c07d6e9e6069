/*
 * Runs the File menu commands and keeps the document's file identity: its path, the text in the
 * status bar and the snapshot that counts as unchanged. New and Open first go through
 * ConfirmLeaving, which may turn into a save, and nothing in the workspace is replaced until it
 * returns true. A change is not flagged when it happens but found by comparing a fresh snapshot
 * with the stored one, so a path that replaces or writes the document has to store a new snapshot
 * as its last step. Saving and snapshots both take the slider entries from the workspace
 * separately from the rest of the document.
 */
#include "app/window/controllers/file_controller.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <filesystem>

#include "app/workspace.h"
#include "base/fault.h"
#include "document/apply_document.h"
#include "document/box_markup.h"
#include "document/equation_file_io.h"
#include "document/file_commands.h"
#include "document/slider_document.h"
#include "document/table_name.h"
#include "document/ui/table_editor.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "platform/code_page.h"
#include "plot/settings/settings_panel_model.h"

namespace curvella {

namespace {

// Goes through UTF-16, so a name with characters outside the system's narrow encoding still
// reaches the file system intact.
std::filesystem::path FsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

QString Text(const char* text) { return QString::fromLatin1(text); }

}  // namespace

FileController::FileController(Workspace& ws, FormulaList& list, QStatusBar& statusBar, const QDir& programFolder,
                               QWidget& window)
    : ws_(ws), list_(list), programFolder_(programFolder), window_(window) {
  fileName_ = new QLabel("File Name:", &window);
  fileName_->setObjectName("FileNamePanel");
  statusBar.addWidget(fileName_, 1);
  operation_ = new QLabel(&window);
  operation_->setObjectName("OperationPanel");
  statusBar.addWidget(operation_, 1);
  connect(&list, &FormulaList::tableEditorRequested, this, &FileController::OpenTableEditor);
  connect(&list, &FormulaList::tableNameRefused, this,
          [this](int eq, char c) { ShowInvalidEntry(ws_.prompts, TableNameRefusedText(eq, c)); });
}

void FileController::Run(MenuCommand command) {
  Prompts& prompts = ws_.prompts;
  switch (command) {
    case MenuCommand::NewFile: NewFile(); break;
    case MenuCommand::OpenFile:
      // A cancelled chooser may give no name or an empty one; both leave the document alone.
      if (const auto name = prompts.OpenFileName(EquationFileFilter, DocFolder().toStdString()); name && !name->empty())
        OpenFile(QString::fromStdString(*name));
      break;
    case MenuCommand::SaveFile: SaveCommand(currentFile_.isEmpty()); break;
    case MenuCommand::SaveFileAs: SaveCommand(true); break;
    default: break;
  }
}

// Callers pass currentFile_.isEmpty() for a plain Save, so a document without a file gets the
// chooser. A cancelled chooser returns false just like a failed write, which ConfirmLeaving takes
// as staying.
bool FileController::SaveCommand(bool askName) {
  if (!askName) return SaveFile(currentFile_);
  const auto name = ws_.prompts.SaveFileName(EquationFileFilter, DocFolder().toStdString(), EquationFileSuffix);
  return name && !name->empty() && SaveFile(QString::fromStdString(*name));
}

void FileController::MarkUnchanged() {
  unchanged_ = Snapshot();
  emit unchangedMarked();
}

DocumentSnapshot FileController::Snapshot() const {
  DocumentSnapshot snapshot = TakeDocumentSnapshot(ws_.documentSlice());
  snapshot.sliders = SliderEntriesOf(ws_.sliders, ws_.equations);
  return snapshot;
}

bool FileController::DocumentChanged() { return Snapshot() != unchanged_; }

// Yes has two meanings here. In the plain question it means go on; in the changed question it
// means save first, and leaving then depends on the save. Cancel falls to the default and stays.
bool FileController::ConfirmLeaving(const char* question, const char* changedQuestion, const char* title) {
  Prompts& prompts = ws_.prompts;
  if (!DocumentChanged())
    return prompts.Message(question, title, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
  switch (prompts.Message(changedQuestion, title, PromptIcon::Question, PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes: return SaveCommand(currentFile_.isEmpty());
    case PromptAnswer::No: return true;
    default: return false;
  }
}

bool FileController::ConfirmExit() { return ConfirmLeaving(ExitQuestion, ExitChangedQuestion, ExitTitle); }

FileIdentity FileController::identity() const {
  return {currentFile_.toStdString(), unchanged_, fileName_->text().toStdString()};
}

// Puts back only the path, the panel text and the saved snapshot. The document's contents are not
// touched and unchangedMarked is not emitted.
void FileController::SetIdentity(const FileIdentity& file) {
  currentFile_ = QString::fromStdString(file.path);
  fileName_->setText(QString::fromStdString(file.panelText));
  unchanged_ = file.saved;
}

// The folder is created on each call if it is missing, so the chooser has an existing place to
// start in.
QString FileController::DocFolder() const {
  programFolder_.mkpath(DocFolderName);
  return programFolder_.filePath(DocFolderName);
}

// setText only schedules a repaint, and the read or write that follows blocks the event loop, so
// the pending paint has to run here for the text to be seen.
void FileController::ShowOperation(const QString& text) {
  operation_->setText(text);
  // Repaint only: a click now must not start a second file command.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FileController::ShowFileName(const QString& path) {
  fileName_->setText(QString::fromStdString(FileNamePanelText(QFileInfo(path).fileName().toStdString())));
}

void FileController::NewFile() {
  Workspace& ws = ws_;
  if (!ConfirmLeaving(NewFileQuestion, NewFileChangedQuestion, NewFileTitle)) return;
  fileName_->setText(Text(NoFileNameText));
  // Sent while the old boxes still exist, so a listener can still read them.
  emit documentReplacing();
  list_.ClearEquationList();
  ResetDrawAtt(ws.equations);
  list_.AddEquation();
  currentFile_.clear();
  ws.axis = AxisSettings{};
  ws.view.ZoomScale = ws.view.PrevZoomScale = 1;
  emit axesReset();
  // Comes last because the snapshot is taken from the workspace: taken earlier, it would hold the
  // old axes and the new document would count as changed.
  MarkUnchanged();
}

bool FileController::OpenFile(const QString& path) {
  Workspace& ws = ws_;
  if (!ConfirmLeaving(OpenFileQuestion, OpenFileChangedQuestion, OpenFileTitle)) return false;
  ShowOperation(Text(OpeningText));
  // The whole file is read and checked before the list is touched.
  const OpenResult opened = OpenEquationFile(FsPath(path));
  operation_->clear();
  if (!opened.Ok()) {
    ws.prompts.Message(ErrorOpeningText, FileErrorTitle, PromptIcon::Warning);
    return false;
  }
  // Path and name change only after a good read, so a failed Open keeps the old document tied to
  // its old file.
  currentFile_ = path;
  ShowFileName(path);
  LoadDocument(opened.Document);
  MarkUnchanged();
  return true;
}

// Entry i goes into slot i. The boxes come first, then the axes, then the sliders, and the panel
// refresh is last so that it sees the finished state.
void FileController::LoadDocument(const EquationDocument& doc) {
  Workspace& ws = ws_;
  emit documentReplacing();
  list_.ClearEquationList();
  ResetDrawAtt(ws.equations);
  // A list full of boxes refuses the rest.
  for (std::size_t i = 0; i < doc.Boxes.size() && i < static_cast<std::size_t>(FormulaBoxCount); ++i) {
    const int k = static_cast<int>(i);
    const BoxEntry& entry = doc.Boxes[i];
    BoxRecord& box = ws.equations.boxes[k];
    // FillFormulaBox is given only the slot number, so the text must be waiting in loadLine before
    // the call.
    box.loadLine = BoxMarkup(entry.Content);
    if (!list_.FillFormulaBox(k)) break;
    // An entry without draw settings keeps what ResetDrawAtt left in the slot.
    if (entry.DrawAtt) {
      box.style2D = DrawAttFromFile(entry.DrawAtt->DrawAtt2D);
      box.style3D = DrawAttFromFile(entry.DrawAtt->DrawAtt3D);
    }
    // After the loop this is the last slot filled, which the refresh at the end selects: with
    // three boxes, slot 2.
    ws.equations.CurrentEq = static_cast<std::int16_t>(k);
    const ColourMarks marks = ColourMarksOf(SlotIs3D(ws.equations, k) ? box.style3D : box.style2D);
    list_.setSwatch(k, marks.solid, marks.colour1, marks.colour2);
  }
  // A file without an axis setup leaves the present axes and zoom as they are.
  if (doc.AxisSetup) {
    ApplyAxisSetup(*doc.AxisSetup, ws.axisAtt, ws.axis);
    // Save folds the zoom into the units: the file's view shows at zoom 1.
    ws.view.ZoomScale = ws.view.PrevZoomScale = 1;
    emit axesLoaded();
  }
  ws.sliders = SlidersOf(doc);
  emit list_.settingsRefreshRequested(ws.equations.CurrentEq);
}

// Checks the shown table boxes in slot order and stops at the first name with a separator, so one
// message appears per save attempt.
bool FileController::TableNamesStorable() {
  for (int k = 0; k < FormulaBoxCount; ++k) {
    const BoxRecord& box = ws_.equations.boxes[k];
    if (!box.shown || box.equation.EqType != EqTable) continue;
    if (const auto c = TableNameSeparatorIn(ToCodePage(list_.box(k)->toPlainText()))) {
      ShowInvalidEntry(ws_.prompts, TableNameRefusedText(k, *c));
      return false;
    }
  }
  return true;
}

bool FileController::SaveFile(const QString& path) {
  Workspace& ws = ws_;
  if (!TableNamesStorable()) return false;
  ShowOperation(Text(SavingText));
  // A document that cannot be collected gives no value. It then takes the same failure path as a
  // write error, and no file is written.
  std::optional<EquationDocument> doc = CollectEquationDocument(ws.documentSlice());
  if (doc) doc->Sliders = SliderEntriesOf(ws.sliders, ws.equations);
  // The file is replaced only once the new one is complete.
  const SaveFailure failure = doc ? SaveEquationFile(FsPath(path), *doc) : SaveFailure::NotStorable;
  operation_->clear();
  if (failure != SaveFailure::None) {
    ws.prompts.Message(ErrorSavingText, FileErrorTitle, PromptIcon::Warning);
    return false;
  }
  // Set only after a successful write, so a failed Save As stays with the former file.
  currentFile_ = path;
  ShowFileName(path);
  unchanged_ = Snapshot();
  emit unchangedMarked();
  return true;
}

// The window is made once and its signal connected in the same branch, so reopening it does not
// connect StoreBoxTexts twice. init takes no slot, which is why CurrentEq is set before it.
TableEditor* FileController::OpenTableEditor(int eq) {
  if (!tableEditor_) {
    tableEditor_ = new TableEditor(ws_.equations, ws_.prompts, &window_);
    tableEditor_->setWindowModality(Qt::ApplicationModal);
    // The table's file line holds its points.
    connect(tableEditor_, &TableEditor::pointsStored, &list_, &FormulaList::StoreBoxTexts);
  }
  ws_.equations.CurrentEq = static_cast<std::int16_t>(eq);
  tableEditor_->init();
  // Beside the formula list.
  tableEditor_->move(list_.mapToGlobal(QPoint(list_.width(), 0)));
  tableEditor_->show();
  tableEditor_->raise();
  return tableEditor_;
}

}  // namespace curvella
