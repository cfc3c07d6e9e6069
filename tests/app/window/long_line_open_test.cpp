// File > Open of a line far longer than the compiler takes: the box shows it
// whole, run for run and format for format as a box built a character at a
// time, and Draw refuses it with the compiler's own message.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/window/main_window.h"
#include "document/box_markup.h"
#include "editor/ui/formula_box.h"
#include "support/find_control.h"
#include "support/quick_window.h"
#include "support/text_runs.h"

namespace curvella {
namespace {

constexpr const char* TooLongText =
    "Error in equation 1: The equation is too long! An equation may hold at most 2000 tokens.";

// Terms with raised runs, the symbols pi and root among them, to at least
// length characters; the last run is closed.
std::string LongLine(std::size_t length) {
  std::string line = "y=x";
  while (line.size() < length) line += "+3*sin(x)^2|-p*x^\xD6x|/7";
  return line;
}

// The formats of a plain and a raised character, as typing leaves them.
std::pair<QTextCharFormat, QTextCharFormat> TypedFormats() {
  FormulaBox typed(0);
  QTest::keyClicks(&typed, "x^2");
  QTest::keyClick(&typed, Qt::Key_Return);
  const std::vector<testing::TextRun> runs = testing::RunsOf(*typed.document());
  EXPECT_EQ(runs.size(), 2u);
  return {runs.at(0).format, runs.at(1).format};
}

// The document a box built a character at a time holds.
std::vector<testing::TextRun> BuiltCharacterByCharacter(const std::string& markup) {
  const auto [plain, raised] = TypedFormats();
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (const BoxChar& c : EquationFromMarkup(markup)) {
    const QChar shown = c.Char == 'p' ? QChar(0x03C0) : c.Char == '\xD6' ? QChar(0x221A) : QChar(c.Char);
    cursor.insertText(QString(shown), c.Raised ? raised : plain);
  }
  cursor.endEditBlock();
  return testing::RunsOf(document);
}

struct LongLineWindow : ::testing::Test, testing::QuickWindow {
  QTemporaryDir dir;

  void Open(const std::string& line) {
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(line + "\r\n"));
    file.close();
    prompts.fileNames.push_back(path.toStdString());
    prompts.answers = {PromptAnswer::Yes};
    window.RunMenuCommand(MenuCommand::OpenFile);
  }
};

TEST_F(LongLineWindow, ShowsTheWholeLineRunForRunAndDrawRefusesIt) {
  const std::string line = LongLine(100'000);
  Open(line);
  auto* box = testing::Find<FormulaBox>(window, QStringLiteral("Text1(0)"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(EquationMarkup(box->formulaChars()), line);
  EXPECT_EQ(ws.equations.boxes[0].storedLine, line);
  EXPECT_EQ(ws.equations.boxes[0].sourceText, EquationCompileText(EquationFromMarkup(line)));

  const std::vector<testing::TextRun> shown = testing::RunsOf(*box->document());
  const std::vector<testing::TextRun> expected = BuiltCharacterByCharacter(line);
  ASSERT_EQ(shown.size(), expected.size());
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (shown[i] != expected[i]) {
      ADD_FAILURE() << "run " << i << ": " << ::testing::PrintToString(shown[i]) << " instead of "
                    << ::testing::PrintToString(expected[i]);
      break;
    }
  EXPECT_EQ(box->document()->blockCount(), 1);

  prompts.messages.clear();
  window.DrawButtonClicked();
  ASSERT_FALSE(prompts.messages.empty());
  EXPECT_EQ(prompts.messages.front().text, TooLongText);
}

}  // namespace
}  // namespace curvella
