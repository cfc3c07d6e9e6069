/*
 * Runs the New, Open, Save and Save As commands of a real main window and checks the boxes, the
 * current file, the name panel, the messages and the bytes on disk. Dialogs are scripted through
 * prompts: a test queues file names and answers before it runs a command, and the messages raised
 * pile up in prompts.messages until they are cleared. Counts therefore grow through a test, and a
 * queue filled after the command would come too late. Failure cases compare the state with what
 * stood before, since a failed command must leave both document and file alone.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>

#include "app/main_window.h"
#include "document/box_markup.h"
#include "document/ui/equation_toolbar.h"
#include "document/ui/formula_list.h"
#include "document/ui/table_editor.h"
#include "editor/formula_box.h"
#include "support/file_size_limit.h"
#include "support/quick_window.h"

namespace curvella {
namespace {

// QuickWindow is a base class, so the window is already built when the member list binds to it.
// Changing it into a member would make the order of declaration matter.
struct FileWindow : ::testing::Test, testing::QuickWindow {
  FormulaList& list = *window.formulaList();
  QTemporaryDir dir;

  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  std::string PathOf(const char* name) const { return dir.filePath(name).toStdString(); }
  QString FileNamePanel() const { return window.findChild<QLabel*>("FileNamePanel")->text(); }
  // Lists the indexes of the shown slots in ascending order. A slot hidden by a deletion leaves a
  // gap, so the result may be 0, 1, 3.
  std::vector<int> ShownRows() const {
    std::vector<int> rows;
    for (int k = 0; k < FormulaBoxCount; ++k)
      if (ws.equations.boxes[k].shown) rows.push_back(k);
    return rows;
  }
  // Gives an empty array both for an empty file and for one that cannot be opened, so tests that
  // later compare against saved bytes first assert that those are not empty.
  static QByteArray Bytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A failed assertion returns from this function only, not from the test that called it. The file
  // is closed when f goes out of scope, so a command run afterwards sees all the bytes.
  static void Put(const std::string& path, const QByteArray& bytes) {
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // Two equation boxes, typed as a user would leave them.
  void TwoBoxes() {
    list.box(0)->setBoxChars(EquationFromMarkup("y=1"));
    list.AddEquation();
    list.box(1)->setBoxChars(EquationFromMarkup("y=x^2|"));
  }
  // The name is queued first because the command asks for it while it runs.
  void SaveAs(const std::string& path) {
    prompts.fileNames.push_back(path);
    window.RunMenuCommand(MenuCommand::SaveFileAs);
  }
};

TEST_F(FileWindow, SaveAsNewOpenBringsBackBoxesRaisedRunsTablesStylesAndAxes) {
  list.box(0)->setBoxChars(EquationFromMarkup("y=x^2|+1"));
  list.AddEquation();
  list.box(1)->setBoxChars(EquationFromMarkup("z=x^2|+y^2|"));
  list.AddEquation();
  // This box exists to be deleted, which leaves a hole at slot 2 between the equations and the
  // table.
  list.box(2)->setBoxChars(EquationFromMarkup("gone"));
  // "table" from the insert menu opens the editor on the new table.
  emit list.toolbar()->addTableClicked();
  auto* coord = window.findChild<TableEditor*>("Coord");
  ASSERT_TRUE(coord && coord->isVisible());
  ASSERT_EQ(ws.equations.CurrentEq, 3);
  // Cells count from 1: row 1 gets 2.5 and -0.125, which come back as the first point of the
  // table.
  coord->ShowCellEditor(1, 1);
  coord->valText()->setText("2.5");
  coord->ShowCellEditor(1, 2);
  coord->valText()->setText("-0.125");
  // Four removals leave two rows, the filled one and a row of zeros, as the points read back later
  // show.
  for (int i = 0; i < 4; ++i) coord->RemoveCommand();
  coord->OkCommand();
  ASSERT_FALSE(coord->isVisible());
  // DeleteCurrentEquation acts on CurrentEq, which still names the table at slot 3, so it is
  // pointed at the unwanted box first.
  ws.equations.CurrentEq = 2;
  list.DeleteCurrentEquation();
  ws.equations.boxes[1].style2D.Quality = 77;
  // The table still sits in slot 3 after the deletion. Opening fills slots from 0 without gaps, so
  // this colour is looked for in slot 2 later on.
  ws.equations.boxes[3].style3D.Color1 = 0x123456;
  ws.axis.centerX = "1.5";
  // The axis was changed directly and not through a dialog, so the snapshot is taken by hand.
  SnapshotAxisAtt(ws.axis, AxisSnapshot::Ok, ws.axisAtt);

  const std::string path = PathOf("doc.txt");
  SaveAs(path);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(window.currentFile().toStdString(), path);
  EXPECT_EQ(FileNamePanel(), "File Name:  doc.txt");

  prompts.answers = {PromptAnswer::Yes};
  window.RunMenuCommand(MenuCommand::NewFile);
  EXPECT_EQ(ShownRows(), std::vector<int>{0});
  EXPECT_EQ(Markup(0), "");
  EXPECT_EQ(FileNamePanel(), "File Name:  None");
  EXPECT_TRUE(window.currentFile().isEmpty());
  EXPECT_EQ(ws.axis.centerX, "0");
  // The 77 has to be gone before the file is opened; otherwise finding it afterwards could be mere
  // leftover state.
  EXPECT_EQ(ws.equations.boxes[1].style2D.Quality, EquationTable{}.boxes[1].style2D.Quality);

  prompts.fileNames.push_back(path);
  prompts.answers = {PromptAnswer::Yes};
  window.RunMenuCommand(MenuCommand::OpenFile);
  // One question came from New and one from Open, as the list was not cleared between them.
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
  // Still the two earlier messages: saving to the current file neither asks nor complains.
  EXPECT_EQ(prompts.messages.size(), 2u);
  EXPECT_NE(Bytes(path), before);
  EXPECT_TRUE(Bytes(path).startsWith("y=2\r\nDRAW_ATT {\r\n"));
}

TEST_F(FileWindow, FailedOpenLeavesTheDocumentAsItWas) {
  TwoBoxes();
  const std::string good = PathOf("good.txt");
  SaveAs(good);
  ASSERT_TRUE(prompts.messages.empty());
  QByteArray tooMany;
  // Writes one equation more than there are boxes, from y=0 up to y=FormulaBoxCount.
  for (int i = 0; i < FormulaBoxCount + 1; ++i) tooMany += "y=" + QByteArray::number(i) + "\r\n";
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // Three of the four files begin with a valid equation, so a loader that filled boxes while still
  // reading would leave y=5 or y=0 in the first box and fail the checks below.
  const Case cases[] = {{"empty.txt", ""},
                        {"badtable.txt", "y=5\r\n#T:x{(1,1)}\r\n"},
                        {"badatt.txt", "y=5\r\nDRAW_ATT {\r\n 99999 \r\n"},
                        {"toomany.txt", tooMany}};
  for (const Case& c : cases) {
    Put(PathOf(c.name), c.bytes);
    prompts.messages.clear();
    prompts.fileNames.push_back(PathOf(c.name));
    prompts.answers = {PromptAnswer::Yes};
    window.RunMenuCommand(MenuCommand::OpenFile);
    // Asserts the count before indexing: the question is the first message and the error the
    // second.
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

TEST_F(FileWindow, CancelledDialogsAndNoAnswersChangeNothing) {
  TwoBoxes();
  const std::string path = PathOf("kept.txt");
  Put(path, "y=7\r\n");
  // The two empty entries cancel the first Open and the Save As. The path is left for the second
  // Open, which gets as far as its question.
  prompts.fileNames = {std::nullopt, std::nullopt, path};
  window.RunMenuCommand(MenuCommand::OpenFile);  // open dialog cancelled
  window.RunMenuCommand(MenuCommand::SaveFileAs);  // save dialog cancelled
  prompts.answers = {PromptAnswer::No, PromptAnswer::No};
  window.RunMenuCommand(MenuCommand::OpenFile);  // "Open ...?" answered No
  window.RunMenuCommand(MenuCommand::NewFile);  // "New ...?" answered No
  // Just two questions appear, so a cancelled file dialog ends its command before anything is
  // asked.
  EXPECT_EQ(prompts.Texts(),
            (std::vector<std::string>{"Opening new file ... Are you sure?", "Creating new file ... Are you sure?"}));
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1}));
  EXPECT_EQ(Markup(1), "y=x^2|");
  EXPECT_TRUE(window.currentFile().isEmpty());
  EXPECT_EQ(Bytes(path), "y=7\r\n");
}

TEST_F(FileWindow, FailedSaveKeepsTheFileOnDiskWhole) {
  TwoBoxes();
  const std::string path = PathOf("whole.txt");
  SaveAs(path);
  const QByteArray saved = Bytes(path);
  ASSERT_FALSE(saved.isEmpty());

  // A box starting with # would read back as a table: it cannot be stored.
  list.box(1)->setBoxChars(EquationFromMarkup("#1"));
  window.RunMenuCommand(MenuCommand::SaveFile);
  ASSERT_EQ(prompts.Texts(), std::vector<std::string>{"Error Saving File!"});
  EXPECT_EQ(prompts.messages[0].title, "Curvella");
  EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Warning);
  EXPECT_EQ(Bytes(path), saved);

  // A folder that is not there: the current file stays the old one.
  list.box(1)->setBoxChars(EquationFromMarkup("y=3"));
  SaveAs(PathOf("missing/other.txt"));
  // The second message is the failed Save As; the first is still there from the refused box.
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
  // The full disk comes first because the read-only mode stays on the file. In the other order
  // both rounds would meet a read-only file.
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "disk full" : "read-only");
    prompts.messages.clear();
    if (!full) std::filesystem::permissions(path, std::filesystem::perms(0444));
    std::optional<testing::FileSizeLimit> limit;
    // Four is too small even for the first line, y=1 with its line ending, so the write breaks off
    // part way.
    if (full) limit.emplace(4);
    window.RunMenuCommand(MenuCommand::SaveFile);
    limit.reset();
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Error Saving File!"});
    EXPECT_EQ(Bytes(path), saved);
    // Hidden entries are listed as well, so a temporary file left by the failed save would show
    // up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"kept.txt"});
  }
}

}  // namespace
}  // namespace curvella
