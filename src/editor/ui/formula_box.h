#pragma once
// A formula box (Text1(i)): a one-line rich-text box that types like a
// calculator display. Powers are raised runs, 4 points up and 2 points
// smaller, green while typed. The box knows nothing of the workspace; it
// reports what happened through its signals.
#include <QTextEdit>
#include <vector>

#include "base/colour.h"
#include "document/box_markup.h"
#include "editor/completion_echo.h"
#include "editor/formula_typing.h"

class QAction;
class QMenu;

namespace curvella {

class FormulaBox : public QTextEdit {
  Q_OBJECT
 public:
  FormulaBox(int index, QWidget* parent = nullptr);

  int index() const { return index_; }

  // A table box types every key unchanged and accepts blanks.
  void setTableBox(bool table) { table_ = table; }

  // The caret's formatting is raised.
  bool inPowerMode() const;
  double normalFontSize() const { return normalFontSize_; }

  // Characters and raise flags, in the code page of the core.
  BoxText formulaChars() const;
  // Replaces the content; raised characters are shown black, as loaded.
  void setBoxChars(const BoxText& chars);

  // Replaces the content with plain text, as a table name is shown.
  void setPlainBoxText(const QString& text);

  // Runs one typed character through the typing rules, as a key would.
  void typeCharacter(QChar ch);
  // Inserts text at the caret, replacing the selection, without the rules.
  void insertAtCaret(const QString& text);

  void setBackgroundColour(Colour colour);

  // Raised runs travel as the compile form's ^( ) in the plain text, and
  // exactly in a format of the program's own. Without a selection copy
  // leaves the clipboard alone.
  void copyToClipboard();
  void pasteFromClipboard();

 signals:
  void markingKeyDown(int index);  // Shift or Ctrl went down
  void markingEnded();             // another key, or Shift/Ctrl released
  void commandRequested(int index, curvella::BoxCommand command);
  void settingsRefreshRequested(int index);
  void clickSoundRequested();
  void powerModeEntered(int index);
  void powerModeLeft(int index);
  void focused(int index);
  void doubleClicked(int index);
  void hovered(int index);
  // A table box refused a character its name cannot hold (code page).
  void tableNameRefused(int index, char c);
  // "Slider..." of the pop-up menu, on the number at position.
  void sliderRequested(int index, std::size_t position);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

  // The power-mode steps, shared with the equation keyboard's display.
  QTextCharFormat normalFormat() const;
  void enterPowerMode();
  void leavePowerMode();
  // The letters a completion typed ahead, shared with the keyboard's display.
  CompletionEcho& completionEcho() { return echo_; }

 private:
  QTextCharFormat raisedFormat(const QColor& colour) const;
  void applyKeyPress(QKeyEvent* event);
  // Characters at the caret, replacing the selection; plain ones take the
  // caret's format, so pasting in power mode stays raised.
  void insertBoxChars(const QString& text, const std::vector<bool>& raised);
  // False, with tableNameRefused, when text would put a separator into a
  // table's name.
  bool acceptsTableName(const QString& text);

  int index_;
  bool table_ = false;
  double normalFontSize_;
  int powerStart_ = 0;
  Colour background_ = 0xFFFFFFFF;
  QMenu* editMenu_;
  QAction* sliderAction_;
  std::size_t menuPosition_ = 0;
  CompletionEcho echo_;
};

}  // namespace curvella
