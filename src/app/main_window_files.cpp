// The File menu commands (New, Open, Save, Save As) and the Coordinates
// Table window of the formula list.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <filesystem>

#include "app/main_window.h"
#include "document/apply_document.h"
#include "document/box_markup.h"
#include "document/equation_file_io.h"
#include "document/file_commands.h"
#include "document/ui/formula_list.h"
#include "document/ui/table_editor.h"
#include "plot/settings_panel_model.h"

namespace curvella {

namespace {

// Goes through UTF-16, so a file name with characters outside the local 8-bit code page reaches
// the file system unchanged.
std::filesystem::path FsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

QString Text(const char* text) { return QString::fromLatin1(text); }

}  // namespace

void MainWindow::WireFileCommands() {
  operation_ = new QLabel(this);
  operation_->setObjectName("OperationPanel");
  statusBar()->addWidget(operation_, 1);
  // This signal carries the number of the pressed menu button, and the help, print and settings
  // handlers listen to it too. Each handler ignores numbers it does not know, so a new command
  // needs a number that no other handler takes.
  connect(this, &MainWindow::menuCommandRequested, this, &MainWindow::FileCommand);
  connect(formulaList_, &FormulaList::tableEditorRequested, this, &MainWindow::OpenTableEditor);
}

void MainWindow::FileCommand(int button) {
  Prompts& prompts = workspace_->prompts;
  switch (button) {
    case 0: NewFile(); break;
    case 1:
      // A cancelled dialog or an empty name leaves the document as it is.
      if (const auto name = prompts.OpenFileName(EquationFileFilter, DocFolder().toStdString()); name && !name->empty())
        OpenFile(QString::fromStdString(*name));
      break;
    case 2:
      // Save writes to the known file without asking. With no file name, as after New, it falls
      // through and behaves like Save As.
      if (!CurrentFile_.isEmpty()) {
        SaveFile(CurrentFile_);
        break;
      }
      [[fallthrough]];
    case 3:
      if (const auto name = prompts.SaveFileName(EquationFileFilter, DocFolder().toStdString(), EquationFileSuffix);
          name && !name->empty())
        SaveFile(QString::fromStdString(*name));
      break;
    default: break;
  }
}

QString MainWindow::DocFolder() const {
  // Creates the folder on the way, so the file dialogs have a place to start in. mkpath also
  // succeeds when the folder is already there, so repeated calls do no harm.
  programFolder_.mkpath(DocFolderName);
  return programFolder_.filePath(DocFolderName);
}

void MainWindow::ShowOperation(const QString& text) {
  operation_->setText(text);
  // Repaint only: a click now must not start a second file command.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Nothing is touched until the user answers Yes. The list is emptied before the one new equation
// is added, and clearing CurrentFile_ keeps the next Save from overwriting the file that was open
// before.
void MainWindow::NewFile() {
  Workspace& ws = *workspace_;
  if (ws.prompts.Message(NewFileQuestion, NewFileTitle, PromptIcon::Question, PromptButtons::YesNo) !=
      PromptAnswer::Yes)
    return;
  fileName_->setText(Text(NoFileNameText));
  timer5_.stop();  // the sample equation belongs to the start-up document
  formulaList_->ClearEquationList();
  ResetDrawAtt(ws.drawAtt);
  formulaList_->AddEquation();
  CurrentFile_.clear();
  ws.axis = AxisSettings{};
  ApplyAxisSettings();
  // BuildSettings connects this signal to a reload of the axis dialog and to UpdateColourMarks, so
  // it must follow the resets above.
  emit axisSetupLoaded();
  InitBothAxis();
}

// False means either that the user declined or that the file could not be read. In both cases the
// list, CurrentFile_ and the shown file name stay as they were.
bool MainWindow::OpenFile(const QString& path) {
  Workspace& ws = *workspace_;
  if (ws.prompts.Message(OpenFileQuestion, OpenFileTitle, PromptIcon::Question, PromptButtons::YesNo) !=
      PromptAnswer::Yes)
    return false;
  ShowOperation(Text(OpeningText));
  // The whole file is read and checked before the list is touched.
  const OpenResult opened = OpenEquationFile(FsPath(path));
  operation_->clear();
  if (!opened.Ok()) {
    ws.prompts.Message(ErrorOpeningText, FileErrorTitle, PromptIcon::Warning);
    return false;
  }
  CurrentFile_ = path;
  fileName_->setText(QString::fromStdString(FileNamePanelText(QFileInfo(path).fileName().toStdString())));
  LoadDocument(opened.Document);
  return true;
}

void MainWindow::LoadDocument(const EquationDocument& doc) {
  Workspace& ws = *workspace_;
  timer5_.stop();
  formulaList_->ClearEquationList();
  ResetDrawAtt(ws.drawAtt);
  for (std::size_t i = 0; i < doc.Boxes.size(); ++i) {
    const int k = static_cast<int>(i);
    const BoxEntry& entry = doc.Boxes[i];
    // The text must be in the slot's LoadLine before FillFormulaBox is called for that slot. A
    // false result ends the loop, and the remaining entries are not loaded.
    ws.equations.LoadLine[k] = CollectFormulaText(entry.Content).StoredLine;
    if (!formulaList_->FillFormulaBox(k)) break;
    // An entry without draw attributes keeps what its slot already holds after the reset.
    if (entry.DrawAtt) {
      ws.drawAtt.DrawAtt2D[k] = DrawAttFromFile(entry.DrawAtt->DrawAtt2D);
      ws.drawAtt.DrawAtt3D[k] = DrawAttFromFile(entry.DrawAtt->DrawAtt3D);
    }
    // CurrentEq follows the loop, so the last filled box ends up current. With three entries it
    // ends at 2; if filling slot 2 fails, it stays at 1.
    ws.equations.CurrentEq = static_cast<std::int16_t>(k);
    const ColourMarks marks =
        ColourMarksOf(SlotIs3D(ws.equations, k) ? ws.drawAtt.DrawAtt3D[k] : ws.drawAtt.DrawAtt2D[k]);
    formulaList_->setSwatch(k, marks.solid, marks.colour1, marks.colour2);
  }
  // A document without an axis setup leaves the present axes alone.
  if (doc.AxisSetup) {
    ApplyAxisSetup(*doc.AxisSetup, ws.axisAtt, ws.axis);
    emit axisSetupLoaded();
    InitBothAxis();
  }
  // Emitted in the list's name, because the settings panel listens to the list; it then shows the
  // slot that the loop left current.
  emit formulaList_->settingsRefreshRequested(ws.equations.CurrentEq);
}

bool MainWindow::SaveFile(const QString& path) {
  Workspace& ws = *workspace_;
  ShowOperation(Text(SavingText));
  // Brings the text of the boxes into the workspace first, since the document is built from the
  // workspace and not from the widgets. If no document can be built, nothing is written and the
  // failure is NotStorable.
  formulaList_->CollectFormulaText();
  const std::optional<EquationDocument> doc = CollectEquationDocument(ws);
  // The file is replaced only once the new one is complete.
  const SaveFailure failure = doc ? SaveEquationFile(FsPath(path), *doc) : SaveFailure::NotStorable;
  operation_->clear();
  if (failure != SaveFailure::None) {
    ws.prompts.Message(ErrorSavingText, FileErrorTitle, PromptIcon::Warning);
    return false;
  }
  // Reached only after a successful save, so a failed Save As leaves the earlier file as the
  // target of Save.
  CurrentFile_ = path;
  fileName_->setText(QString::fromStdString(FileNamePanelText(QFileInfo(path).fileName().toStdString())));
  return true;
}

TableEditor* MainWindow::OpenTableEditor(int eq) {
  if (!coord_) {
    coord_ = new TableEditor(*workspace_, this);
    coord_->setWindowModality(Qt::ApplicationModal);
  }
  // init() takes no slot number, so CurrentEq has to be set before it is called. The window is
  // made once and initialised again at every opening.
  workspace_->equations.CurrentEq = static_cast<std::int16_t>(eq);
  coord_->init();
  // Beside the formula list.
  coord_->move(formulaList_->mapToGlobal(QPoint(formulaList_->width(), 0)));
  coord_->show();
  coord_->raise();
  return coord_;
}

}  // namespace curvella
