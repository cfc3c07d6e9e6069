/*
 * Runs the New, Open, Save, Save As and exit paths of a real window and checks the outcome in the
 * equation records, the boxes, the file name label and the bytes on disk. Dialogs are scripted: a
 * test queues file names and answers in prompts before the command that will take them, then reads
 * prompts.messages for what was asked or reported. The fixture adds a temporary folder and helpers
 * to that window, and the parameterised suites derive from it to repeat one scenario for several
 * edits or commands. Much of it turns on whether the document differs from its saved state, since
 * that decides between a plain question and an offer to save.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>

#include "app/window/main_window.h"
#include "document/box_markup.h"
#include "document/file_commands.h"
#include "document/table_name.h"
#include "document/ui/table_editor.h"
#include "editor/ui/equation_toolbar.h"
#include "editor/ui/formula_box.h"
#include "editor/ui/formula_list.h"
#include "support/file_size_limit.h"
#include "support/quick_window.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

namespace curvella {
namespace {

// QuickWindow is a base rather than a member, so tests reach window, ws and prompts directly.
// Bases are built before members, which lets list bind to a window that already exists.
struct FileWindow : ::testing::Test, testing::QuickWindow {
  FormulaList& list = *window.formulaList();
  QTemporaryDir dir;

  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // Builds the path without creating anything, so a name such as missing/other.txt gives a path
  // whose folder does not exist, which the failing saves rely on.
  std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }
  QString FileNamePanel() const { return window.findChild<QLabel*>("FileNamePanel")->text(); }
  // Reads the records, not the widgets, and gives the row numbers in rising order, so a gap left
  // by a deleted row would show as a missing number.
  std::vector<int> ShownRows() const {
    std::vector<int> rows;
    for (int k = 0; k < FormulaBoxCount; ++k)
      if (ws.equations.boxes[k].shown) rows.push_back(k);
    return rows;
  }
  // An unreadable file and an empty one both give an empty array, so tests that compare before and
  // after first assert that the saved bytes are not empty. Without text mode the \r\n line ends
  // come through unchanged.
  static QByteArray Bytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Replaces whatever the file held; the bytes are flushed when f goes out of scope. A failed
  // ASSERT here leaves this helper but not the calling test.
  static void Put(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Two equation boxes, typed as a user would leave them.
  void TwoBoxes() {
    // In this markup ^ opens a raised run and | closes it, so y=x^2| is x with a raised 2 and
    // nothing after it.
    list.box(0)->setBoxChars(EquationFromMarkup("y=1"));
    list.AddEquation();
    list.box(1)->setBoxChars(EquationFromMarkup("y=x^2|"));
  }
  // Queues the name for the save dialog. Names are taken from the front, so one left over from an
  // earlier step would be used in place of this one.
  void SaveAs(const std::string& path) {
    prompts.fileNames.push_back(path);
    window.RunMenuCommand(MenuCommand::SaveFileAs);
  }
};

// A full round trip: fill the document, save it, clear it with New, then check that Open restores
// it from the file alone.
TEST_F(FileWindow, SaveAsNewOpenBringsBackBoxesRaisedRunsTablesStylesAndAxes) {
  list.box(0)->setBoxChars(EquationFromMarkup("y=x^2|+1"));
  list.AddEquation();
  list.box(1)->setBoxChars(EquationFromMarkup("z=x^2|+y^2|"));
  list.AddEquation();
  list.box(2)->setBoxChars(EquationFromMarkup("gone"));
  // "table" from the insert menu opens the editor on the new table.
  emit list.toolbar()->addTableClicked();
  auto* coord = window.findChild<TableEditor*>("Coord");
  ASSERT_TRUE(coord && coord->isVisible());
  // The new table took row 3, after the three equations, and became the current row.
  ASSERT_EQ(ws.equations.CurrentEq, 3);
  // The first index picks the point and the second its coordinate: (1, 1) is the x of the first
  // point and (1, 2) its y.
  coord->ShowCellEditor(1, 1);
  coord->valText()->setText("2.5");
  coord->ShowCellEditor(1, 2);
  coord->valText()->setText("-0.125");
  // A new table has six points, so four removals leave two: the edited (2.5, -0.125) and an
  // untouched (0, 0).
  for (int i = 0; i < 4; ++i) coord->RemoveCommand();
  coord->OkCommand();
  ASSERT_FALSE(coord->isVisible());
  // Deleting row 2 does not move the table up from row 3, so its colour is set there below. Open
  // fills the rows without a gap, and the same table and colour are then expected in row 2.
  ws.equations.CurrentEq = 2;
  list.DeleteCurrentEquation();
  ws.equations.boxes[1].style2D.Quality = 77;
  ws.equations.boxes[3].style3D.Color1 = 0x123456;
  ws.axis.centerX = "1.5";
  // The axis was changed in the record and not through its dialog, so the snapshot that goes with
  // OK is taken here by hand.
  SnapshotAxisAtt(ws.axis, AxisSnapshot::Ok, ws.axisAtt);

  const std::string path = PathOf("doc.txt");
  SaveAs(path);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(window.currentFile().toStdString(), path);
  EXPECT_EQ(FileNamePanel(), "File Name:  doc.txt");

  // The document has just been saved, so Yes answers a plain question and does not start another
  // save.
  prompts.answers = {PromptAnswer::Yes};
  window.RunMenuCommand(MenuCommand::NewFile);
  EXPECT_EQ(ShownRows(), std::vector<int>{0});
  EXPECT_EQ(Markup(0), "");
  EXPECT_EQ(FileNamePanel(), "File Name:  None");
  EXPECT_TRUE(window.currentFile().isEmpty());
  EXPECT_EQ(ws.axis.centerX, "0");
  // Row 1 is hidden after New, yet its style must be back at the default too, or the 77 found
  // after Open would prove nothing about the file.
  EXPECT_EQ(ws.equations.boxes[1].style2D.Quality, EquationTable{}.boxes[1].style2D.Quality);

  prompts.fileNames.push_back(path);
  prompts.answers = {PromptAnswer::Yes};
  window.RunMenuCommand(MenuCommand::OpenFile);
  // One question from New and one from Open; the save in between added no message.
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, "Creating new file ... Are you sure?");
  EXPECT_EQ(prompts.messages[0].title, "New");
  EXPECT_EQ(prompts.messages[1].text, "Opening new file ... Are you sure?");
  EXPECT_EQ(prompts.messages[1].title, "Open");
  EXPECT_EQ(prompts.messages[1].buttons, PromptButtons::YesNo);

  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Markup(0), "y=x^2|+1");
  EXPECT_EQ(Markup(1), "z=x^2|+y^2|");
  EXPECT_EQ(ws.equations.boxes[2].equation.EqType, EqTable);
  EXPECT_EQ(list.box(2)->toPlainText(), "Table 1");
  EXPECT_EQ(ws.equations.boxes[2].equation.Points, (std::vector<TablePoint>{{2.5, -0.125}, {0, 0}}));
  EXPECT_EQ(ws.equations.boxes[1].style2D.Quality, 77);
  EXPECT_EQ(ws.equations.boxes[2].style3D.Color1, 0x123456u);
  EXPECT_EQ(ws.axis.centerX, "1.5");
  EXPECT_EQ(FileNamePanel(), "File Name:  doc.txt");

  // Save now goes to the current file without a dialog.
  const QByteArray before = Bytes(path);
  list.box(0)->setBoxChars(EquationFromMarkup("y=2"));
  window.RunMenuCommand(MenuCommand::SaveFile);
  // Still the two earlier messages: a save to the current file neither asks nor reports success.
  EXPECT_EQ(prompts.messages.size(), 2u);
  EXPECT_NE(Bytes(path), before);
  EXPECT_TRUE(Bytes(path).startsWith("y=2\r\nDRAW_ATT {\r\n"));
}

// Keys and the table editor leave the records current on their own, and
// Save writes what the boxes show.
TEST_F(FileWindow, TypedRunsAndEditedPointsAreInTheRecordsSaveWrites) {
  // The first box starts out as y=x/3+sin(x). The typed power becomes ^(2) in the source text,
  // while the file below keeps the markup form ^2|.
  QTest::keyClicks(list.box(0), "^2");
  QTest::keyClick(list.box(0), Qt::Key_Return);
  EXPECT_EQ(ws.equations.boxes[0].sourceText, "y=x/3+sin(x)^(2)");
  emit list.toolbar()->addTableClicked();
  auto* coord = window.findChild<TableEditor*>("Coord");
  ASSERT_TRUE(coord && coord->isVisible());
  coord->ShowCellEditor(1, 2);
  coord->valText()->setText("4");
  coord->OkCommand();
  // The same literal is expected twice, in the record as soon as the editor closes with OK and
  // then in the saved file. The typed 4 is the y of the first of six points.
  const char* table = "#Table 1:5{(0,4)(0,0)(0,0)(0,0)(0,0)(0,0)}";
  EXPECT_EQ(ws.equations.boxes[1].storedLine, table);

  const std::string path = PathOf("typed.txt");
  SaveAs(path);
  const QByteArray saved = Bytes(path);
  EXPECT_TRUE(saved.startsWith("y=x/3+sin(x)^2|\r\nDRAW_ATT {\r\n"));
  EXPECT_TRUE(saved.contains(QByteArray(table) + "\r\n"));
}

TEST_F(FileWindow, FailedOpenLeavesTheDocumentAsItWas) {
  TwoBoxes();
  const std::string good = PathOf("good.txt");
  SaveAs(good);
  ASSERT_TRUE(prompts.messages.empty());
  // One line more than there are boxes, each a valid equation by itself, so the count is what
  // makes this file fail.
  QByteArray tooMany;
  for (int i = 0; i < FormulaBoxCount + 1; ++i) tooMany += "y=" + QByteArray::number(i) + "\r\n";
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // The second and third files begin with a good y=5. A reader that filled the boxes while still
  // parsing would leave y=5 in row 0, where y=1 is expected.
  const Case cases[] = {{"empty.txt", ""},
                        {"badtable.txt", "y=5\r\n#T:x{(1,1)}\r\n"},
                        {"badatt.txt", "y=5\r\nDRAW_ATT {\r\n 99999 \r\n"},
                        {"toomany.txt", tooMany}};
  // The cases share one window, so each also starts from whatever the failed open before it left
  // behind.
  for (const Case& c : cases) {
    Put(PathOf(c.name), c.bytes);
    prompts.messages.clear();
    prompts.fileNames.push_back(PathOf(c.name));
    prompts.answers = {PromptAnswer::Yes};
    window.RunMenuCommand(MenuCommand::OpenFile);
    // The first message is the question before opening, the second the error.
    ASSERT_EQ(prompts.messages.size(), 2u) << c.name;
    EXPECT_EQ(prompts.messages[1].text, "Error Opening File!");
    EXPECT_EQ(prompts.messages[1].title, "Curvella");
    EXPECT_EQ(prompts.messages[1].icon, PromptIcon::Warning);
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1})) << c.name;
    EXPECT_EQ(Markup(0), "y=1");
    EXPECT_EQ(Markup(1), "y=x^2|");
    EXPECT_EQ(window.currentFile().toStdString(), good);
    EXPECT_EQ(FileNamePanel(), "File Name:  good.txt");
  }
}

// Axis Center and the zoom move the view without Axis Setup's OK: Save
// writes the view on show into the fields an older reader knows, New
// resets it whole, Open shows it again.
TEST_F(FileWindow, SaveKeepsTheViewOnShowAndOpenShowsIt) {
  const std::string path = PathOf("view.txt");
  ws.axis.centerX = "2";
  ws.axis.centerY = "3";
  // Save works the zoom into the units: the file holds 0.5 for them, and after Open the scale
  // reads 1 with each unit at 0.5, which shows the same view.
  ws.view.ZoomScale = ws.view.PrevZoomScale = 0.5;
  SaveAs(path);
  const QByteArray bytes = Bytes(path);
  EXPECT_TRUE(bytes.contains("\r\n0.5\r\n0.5\r\n0.5\r\n0.5\r\n")) << bytes.toStdString();
  EXPECT_TRUE(bytes.contains("\r\n2\r\n3\r\n0\r\n")) << bytes.toStdString();

  prompts.answers = {PromptAnswer::Yes};
  window.RunMenuCommand(MenuCommand::NewFile);
  EXPECT_EQ(ws.axis.centerX, "0");
  EXPECT_EQ(ws.axis.centerY, "0");
  EXPECT_EQ(ws.view.ZoomScale, 1);

  prompts.fileNames = {path};
  prompts.answers = {PromptAnswer::Yes};
  window.RunMenuCommand(MenuCommand::OpenFile);
  EXPECT_EQ(ws.axis.centerX, "2");
  EXPECT_EQ(ws.axis.centerY, "3");
  EXPECT_EQ(ws.view.ZoomScale, 1);
  for (const double unit : ws.axis.unit) EXPECT_EQ(unit, 0.5);
  // Opened, the document is as saved.
  prompts.messages.clear();
  // Cancel keeps the window open. Getting the plain question shows that the reopened document
  // counts as unchanged, although its zoom is now stored differently than when it was saved.
  prompts.answers = {PromptAnswer::Cancel};
  EXPECT_FALSE(window.close());
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{ExitQuestion});
}

TEST_F(FileWindow, CancelledDialogsAndQuestionsChangeNothing) {
  TwoBoxes();
  const std::string path = PathOf("kept.txt");
  Put(path, "y=7\r\n");
  // One entry for each of the three file dialogs below, in order: Open cancelled, Save As
  // cancelled, then a file picked for the Open that is turned down at its question.
  prompts.fileNames = {std::nullopt, std::nullopt, path};
  window.RunMenuCommand(MenuCommand::OpenFile);    // open dialog cancelled
  window.RunMenuCommand(MenuCommand::SaveFileAs);  // save dialog cancelled
  prompts.answers = {PromptAnswer::Cancel, PromptAnswer::Cancel};
  window.RunMenuCommand(MenuCommand::OpenFile);  // the offer to save first cancelled
  window.RunMenuCommand(MenuCommand::NewFile);
  // Four commands but two questions: a cancelled file dialog ends its command before anything is
  // asked. The boxes were not saved yet, hence the wording for a changed document.
  EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{OpenFileChangedQuestion, NewFileChangedQuestion}));
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1}));
  EXPECT_EQ(Markup(1), "y=x^2|");
  EXPECT_TRUE(window.currentFile().isEmpty());
  EXPECT_EQ(Bytes(path), "y=7\r\n");

  // Saved, the document gets the plain questions, and No keeps it too.
  const std::string saved = PathOf("saved.txt");
  SaveAs(saved);
  prompts.messages.clear();
  prompts.fileNames = {path};
  prompts.answers = {PromptAnswer::No, PromptAnswer::No};
  window.RunMenuCommand(MenuCommand::OpenFile);
  window.RunMenuCommand(MenuCommand::NewFile);
  EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{OpenFileQuestion, NewFileQuestion}));
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1}));
  EXPECT_EQ(window.currentFile().toStdString(), saved);
}

TEST_F(FileWindow, FailedSaveKeepsTheFileOnDiskWhole) {
  TwoBoxes();
  const std::string path = PathOf("whole.txt");
  SaveAs(path);
  const QByteArray saved = Bytes(path);
  ASSERT_FALSE(saved.isEmpty());

  // A box starting with # would read back as a table: it cannot be stored.
  list.box(1)->setBoxChars(EquationFromMarkup("#1"));
  // The refusal must come before the file is touched, as the byte comparison below checks.
  window.RunMenuCommand(MenuCommand::SaveFile);
  ASSERT_EQ(prompts.Texts(), std::vector<std::string>{"Error Saving File!"});
  EXPECT_EQ(prompts.messages[0].title, "Curvella");
  EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Warning);
  EXPECT_EQ(Bytes(path), saved);

  // A folder that is not there: the current file stays the old one.
  list.box(1)->setBoxChars(EquationFromMarkup("y=3"));
  SaveAs(PathOf("missing/other.txt"));
  // One message for each of the two failed saves.
  EXPECT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(window.currentFile().toStdString(), path);
  EXPECT_EQ(FileNamePanel(), "File Name:  whole.txt");
}

// Save onto a file made read-only, or with the disk filling part way: the
// message, and the file as it was.
TEST_F(FileWindow, SaveThatCannotWriteSaysSoAndKeepsTheFile) {
  TwoBoxes();
  const std::string path = PathOf("kept.txt");
  SaveAs(path);
  const QByteArray saved = Bytes(path);
  ASSERT_FALSE(saved.isEmpty());
  list.box(1)->setBoxChars(EquationFromMarkup("y=5"));
  // The full disk comes first because the read-only permission is not taken back; in the other
  // order the second round could fail for the wrong reason.
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "disk full" : "read-only");
    prompts.messages.clear();
    if (!full) std::filesystem::permissions(path, std::filesystem::perms(0444));
    std::optional<testing::FileSizeLimit> limit;
    if (full) limit.emplace(4);
    window.RunMenuCommand(MenuCommand::SaveFile);
    // The limit covers the save alone and is lifted before the results are read.
    limit.reset();
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Error Saving File!"});
    EXPECT_EQ(Bytes(path), saved);
    // Hidden entries are listed too, so a temporary file left by the failed save would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"kept.txt"});
  }
}

// A stored table line reads #name:5{(x,y)...}, so a colon or an opening bracket inside the name
// would be mistaken for the syntax after it.
TEST_F(FileWindow, TableNamesTheFileCannotHoldAreRefusedNamingTheBox) {
  const int row = list.AddTable();
  ASSERT_EQ(row, 1);
  FormulaBox& box = *list.box(row);
  box.selectAll();
  QTest::keyClicks(&box, "Run 1: pts");
  // Typing drops just the refused key: the colon is missing, while the characters before and after
  // it went in.
  EXPECT_EQ(box.toPlainText(), "Run 1 pts");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, TableNameRefusedText(1, ':'));
  EXPECT_EQ(prompts.messages[0].title, "Invalid Entry");
  EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Error);

  box.selectAll();
  QApplication::clipboard()->setText("Data (v2)");
  QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  // A paste is refused as a whole, and the selected text it would have replaced stays.
  EXPECT_EQ(box.toPlainText(), "Run 1 pts");
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].text, TableNameRefusedText(1, '('));

  // What the box kept is saved and read back whole.
  const std::string path = PathOf("names.txt");
  SaveAs(path);
  prompts.fileNames.push_back(path);
  prompts.answers = {PromptAnswer::Yes};
  window.RunMenuCommand(MenuCommand::OpenFile);
  // The third message is Open's question, so saving the accepted name raised no complaint.
  EXPECT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(list.box(row)->toPlainText(), "Run 1 pts");

  // A name that got in by another way is named by Save, not lost or reported bare.
  list.box(row)->setPlainBoxText("Data (v2)");
  prompts.messages.clear();
  SaveAs(PathOf("other.txt"));
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{TableNameRefusedText(1, '(')});
  // The bad name is found before a file is created, and the current file stays the earlier one.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf("other.txt"))));
  EXPECT_EQ(window.currentFile().toStdString(), path);
}

// One way to change the document. The edit gets the whole fixture, so it can act through the
// widgets or write straight to the records.
struct ExitEdit {
  const char* name;
  std::function<void(FileWindow&)> apply;
};

// Lets GoogleTest show the name in its output instead of the raw bytes of the struct.
void PrintTo(const ExitEdit& e, std::ostream* os) { *os << e.name; }

// FileWindow is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class ExitAfterEdit : public FileWindow, public ::testing::WithParamInterface<ExitEdit> {};

TEST_P(ExitAfterEdit, OffersToSaveFirstAndCancelKeepsEverything) {
  GetParam().apply(*this);
  prompts.answers = {PromptAnswer::Cancel};
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, ExitChangedQuestion);
  EXPECT_EQ(prompts.messages[0].title, "Exit");
  EXPECT_EQ(prompts.messages[0].buttons, PromptButtons::YesNoCancel);
}

// The style, axis and point edits write to the records directly, so the change must be noticed
// without any widget reporting it. The names become part of the test names and must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Edits, ExitAfterEdit,
    ::testing::Values(ExitEdit{"TypedText", [](FileWindow& f) { QTest::keyClicks(f.list.box(0), "+1"); }},
                      ExitEdit{"Untick", [](FileWindow& f) { f.window.findChild<QCheckBox*>("EqCheck(0)")->click(); }},
                      ExitEdit{"RowAdded", [](FileWindow& f) { f.list.AddEquation(); }},
                      ExitEdit{"RowDeleted", [](FileWindow& f) { f.list.DeleteCurrentEquation(); }},
                      ExitEdit{"Style", [](FileWindow& f) { f.ws.equations.boxes[0].style2D.DrawWidth = 4; }},
                      ExitEdit{"AxisSetup", [](FileWindow& f) { f.ws.axis.centerX = "2"; }},
                      ExitEdit{"TablePoint",
                               [](FileWindow& f) {
                                 const int row = f.list.AddTable();
                                 f.prompts.fileNames.push_back(f.PathOf("t.txt"));
                                 // Saved after the row is added, so that the single point changed
                                 // next is the one difference from the file.
                                 f.window.RunMenuCommand(MenuCommand::SaveFileAs);
                                 f.ws.equations.boxes[row].equation.Points[2].y = 0.5;
                               }}),
    [](const ::testing::TestParamInfo<ExitEdit>& info) { return std::string(info.param.name); });

struct LeavingCommand {
  const char* name;
  MenuCommand command;
  const char* changedQuestion;
  const char* title;
};

void PrintTo(const LeavingCommand& c, std::ostream* os) { *os << c.name; }

// Runs the same checks for New and Open, the two commands that replace the document.
class LeavingAChangedDocument : public FileWindow, public ::testing::WithParamInterface<LeavingCommand> {
 protected:
  // Open's file dialog comes before the question; New has none.
  void Run(std::vector<std::optional<std::string>> saveNames) {
    // Clears messages and file names from the previous run but not the answers, so a test sets
    // prompts.answers before calling this.
    prompts.messages.clear();
    prompts.fileNames.clear();
    if (GetParam().command == MenuCommand::OpenFile) prompts.fileNames.push_back(other);
    // These follow Open's own file name because the save dialog appears later, after Yes to the
    // question.
    for (auto& name : saveNames) prompts.fileNames.push_back(std::move(name));
    window.RunMenuCommand(GetParam().command);
  }
  std::string BoxText() const { return list.box(0)->toPlainText().toStdString(); }
  // Initialised through PathOf, which works because the base with the temporary folder is built
  // first.
  std::string other = PathOf("other.txt");
};

// As Exit does: save first, go on without saving, or stay; a save that is
// cancelled or fails stays too, and loses nothing.
TEST_P(LeavingAChangedDocument, OffersToSaveFirst) {
  Put(other, "y=7\r\n");
  list.box(0)->setBoxChars(EquationFromMarkup("y=3"));
  QTest::keyClicks(list.box(0), "+1");

  prompts.answers = {PromptAnswer::Cancel};
  Run({});
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, GetParam().changedQuestion);
  EXPECT_EQ(prompts.messages[0].title, GetParam().title);
  EXPECT_EQ(prompts.messages[0].buttons, PromptButtons::YesNoCancel);
  EXPECT_EQ(BoxText(), "y=3+1") << "Cancel";

  prompts.answers = {PromptAnswer::Yes};
  // The one queued name stands for a save dialog closed without a choice.
  Run({std::nullopt});
  EXPECT_EQ(BoxText(), "y=3+1") << "a cancelled save";
  prompts.answers = {PromptAnswer::Yes};
  Run({PathOf("missing/saved.txt")});
  EXPECT_EQ(prompts.Texts().back(), ErrorSavingText);
  EXPECT_EQ(BoxText(), "y=3+1") << "a failed save";

  const std::string saved = PathOf("saved.txt");
  prompts.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
  Run({saved});
  EXPECT_TRUE(Bytes(saved).startsWith("y=3+1\r\n"));
  // New leaves the box empty and Open shows y=7, so a different text is enough to prove that
  // either command went on.
  EXPECT_NE(BoxText(), "y=3+1") << "went on after saving";
}

// With a file of its own, Yes saves there without a dialog; No leaves the
// file as it was.
TEST_P(LeavingAChangedDocument, SavesToItsFileOrGoesOnWithoutSaving) {
  const std::string own = PathOf("own.txt");
  for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
    // The previous round ended with an empty box or y=7, so each round writes y=3 and saves it
    // again before making the change.
    list.box(0)->setBoxChars(EquationFromMarkup("y=3"));
    SaveAs(own);
    Put(other, "y=7\r\n");
    QTest::keyClicks(list.box(0), "+1");
    prompts.answers = {answer};
    Run({});
    EXPECT_EQ(prompts.messages.size(), 1u);
    // The edit turns y=3 into y=3+1, and the file has the longer line just when the answer was
    // Yes.
    EXPECT_TRUE(Bytes(own).startsWith(answer == PromptAnswer::Yes ? "y=3+1\r\n" : "y=3\r\n"));
    EXPECT_EQ(BoxText(), GetParam().command == MenuCommand::OpenFile ? "y=7" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LeavingAChangedDocument,
    ::testing::Values(LeavingCommand{"New", MenuCommand::NewFile, NewFileChangedQuestion, NewFileTitle},
                      LeavingCommand{"Open", MenuCommand::OpenFile, OpenFileChangedQuestion, OpenFileTitle}),
    [](const ::testing::TestParamInfo<LeavingCommand>& info) { return std::string(info.param.name); });

TEST_F(FileWindow, ExitAsksOnlyTheQuestionWhileNothingChanged) {
  // Tries to close the window and reports whether exactly one question came, with the wording and
  // the two buttons used for an unchanged document.
  const auto exitQuestions = [&] {
    prompts.messages.clear();
    // Cancel stays whichever question comes.
    prompts.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(window.close());
    return prompts.messages.size() == 1 && prompts.messages[0].text == ExitQuestion &&
           prompts.messages[0].buttons == PromptButtons::YesNo;
  };
  // Selecting, marking and drawing change no document.
  list.box(0)->setFocus();
  list.MarkAllBoxes();
  window.DrawButtonClicked();
  EXPECT_TRUE(exitQuestions()) << "after start-up";
  TwoBoxes();
  SaveAs(PathOf("saved.txt"));
  EXPECT_TRUE(exitQuestions()) << "after Save As";
  // Typing a change and taking it back leaves the document as saved.
  QTest::keyClicks(list.box(1), "3");
  // The document counts as unchanged again, so the check goes by content and not by a mark that
  // the first key sets for good.
  QTest::keyClick(list.box(1), Qt::Key_Backspace);
  EXPECT_TRUE(exitQuestions()) << "after an edit taken back";
  QTest::keyClicks(list.box(1), "3");
  prompts.fileNames.push_back(PathOf("saved.txt"));
  // The document is changed here, so Yes means save first: the added 3 goes to saved.txt, the
  // current file, and the same file is then opened.
  prompts.answers = {PromptAnswer::Yes};
  window.RunMenuCommand(MenuCommand::OpenFile);
  EXPECT_TRUE(exitQuestions()) << "after Open";
  QTest::keyClicks(list.box(1), "3");
  prompts.answers = {PromptAnswer::Yes};
  window.RunMenuCommand(MenuCommand::NewFile);
  EXPECT_TRUE(exitQuestions()) << "after New";
}

TEST_F(FileWindow, SaveFromTheExitQuestionMustSucceedBeforeTheWindowCloses) {
  QTest::keyClicks(list.box(0), "+1");
  // Save without a file asks for one; a cancelled dialog keeps the program.
  prompts.answers = {PromptAnswer::Yes};
  prompts.fileNames = {std::nullopt};
  EXPECT_FALSE(window.close());
  // A save that fails says so and keeps the program.
  prompts.answers = {PromptAnswer::Yes};
  prompts.fileNames = {PathOf("missing/exit.txt")};
  EXPECT_FALSE(window.close());
  EXPECT_EQ(prompts.messages.back().text, ErrorSavingText);
  EXPECT_TRUE(window.isVisible());
  // A save that works lets the window close with the equations on disk.
  const std::string path = PathOf("exit.txt");
  prompts.answers = {PromptAnswer::Yes};
  prompts.fileNames = {path};
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(Bytes(path).startsWith("y=x/3+sin(x)+1\r\n"));
  // Three attempts to close give four messages: the cancelled dialog adds none, while the failed
  // save adds its error after the question.
  EXPECT_EQ(prompts.Texts(),
            (std::vector<std::string>{ExitChangedQuestion, ExitChangedQuestion, ErrorSavingText, ExitChangedQuestion}));
}

TEST_F(FileWindow, SaveFromTheExitQuestionWritesTheCurrentFileWithoutADialog) {
  const std::string path = PathOf("current.txt");
  SaveAs(path);
  QTest::keyClicks(list.box(0), "+2");
  // No file name is queued for this save; it has to go to the file chosen by Save As.
  prompts.answers = {PromptAnswer::Yes};
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(prompts.fileNames.empty());
  EXPECT_TRUE(Bytes(path).startsWith("y=x/3+sin(x)+2\r\n"));
}

TEST_F(FileWindow, NotSavingClosesAndLeavesTheFileAsItWas) {
  const std::string path = PathOf("kept.txt");
  SaveAs(path);
  const QByteArray saved = Bytes(path);
  QTest::keyClicks(list.box(0), "+1");
  prompts.answers = {PromptAnswer::No};
  EXPECT_TRUE(window.close());
  // The whole file is compared, so a rewrite that altered any byte would be caught as well as a
  // saved edit.
  EXPECT_EQ(Bytes(path), saved);
}

}  // namespace
}  // namespace curvella
