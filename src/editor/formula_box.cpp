/*
 * Implements the one-line rich text editor of a formula row. A key press first goes through
 * FormulaKeyDown, which may mark, raise a command or swallow the key; a printable character that
 * is left goes through FormulaKeyPress, which may replace it or switch power mode. Commands are
 * not carried out here but emitted as signals with the row's index. Whether a character is raised
 * lives only in its text format, which formulaChars reads back, so formatting is part of the
 * formula and not just its looks.
 */
#include "editor/formula_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <algorithm>

#include "editor/box_text.h"

namespace curvella {

namespace {

constexpr double kRaisePoints = 4;
constexpr double kRaisedSmallerPoints = 2;
constexpr double kNormalPointSize = 12;
// Colour of a raised run while it is being typed; leavePowerMode turns it black.
const QColor kPowerColour(0, 200, 0);

FormulaKey KeyOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Shift: return FormulaKey::Shift;
    case Qt::Key_Control: return FormulaKey::Control;
    case Qt::Key_Return:
    case Qt::Key_Enter: return FormulaKey::Enter;
    case Qt::Key_Escape: return FormulaKey::Escape;
    case Qt::Key_Space: return FormulaKey::Space;
    case Qt::Key_Delete: return FormulaKey::Delete;
    // The = key carries + (with Shift) on most main keyboards.
    case Qt::Key_Plus:
    case Qt::Key_Equal: return FormulaKey::Plus;
    case Qt::Key_Minus: return FormulaKey::Minus;
    case Qt::Key_N: return FormulaKey::N;
    case Qt::Key_X: return FormulaKey::X;
    default: return FormulaKey::Other;
  }
}

// One line per box: pasted line breaks become blanks.
QString OneLine(QString text) {
  // The pair goes first, so that "a\r\nb" gets one blank and not two.
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QChar('\n'), QChar(' ')).replace(QChar('\r'), QChar(' '));
  return text;
}

}  // namespace

FormulaBox::FormulaBox(int index, QWidget* parent)
    : QTextEdit(parent), index_(index), normalFontSize_(kNormalPointSize), editMenu_(new QMenu(this)) {
  setObjectName(QStringLiteral("Text1(%1)").arg(index));
  QFont boxFont(QStringLiteral("DejaVu Sans"));
  boxFont.setPointSizeF(normalFontSize_);
  // Set before the first normalFormat call, which takes the family from the widget's font.
  setFont(boxFont);
  setLineWrapMode(QTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  document()->setDocumentMargin(2);
  // Without tracking, move events come only while a button is held, and hovered would not follow
  // the pointer.
  viewport()->setMouseTracking(true);
  setCurrentCharFormat(normalFormat());

  editMenu_->setObjectName(QStringLiteral("EditMenu"));
  QAction* copy = editMenu_->addAction(QStringLiteral("Copy"), this, &FormulaBox::copyToClipboard);
  copy->setObjectName(QStringLiteral("CopyMenu"));
  QAction* paste = editMenu_->addAction(QStringLiteral("Paste"), this, &FormulaBox::pasteFromClipboard);
  paste->setObjectName(QStringLiteral("PasteMenu"));

  // Fires for changes made by code as well as by the user, so clear and each insertText in
  // setBoxChars report too.
  connect(this, &QTextEdit::textChanged, this,
          [this] { emit sourceTextChanged(index_, BoxTextToCodePage(toPlainText())); });
}

// There is no separate flag: the mode is the format at the caret, so it can also change when the
// caret moves into or out of raised text.
bool FormulaBox::inPowerMode() const { return currentCharFormat().baselineOffset() > 0; }

QTextCharFormat FormulaBox::normalFormat() const {
  QTextCharFormat format;
  format.setFontFamilies({font().family()});
  format.setFontPointSize(normalFontSize_);
  format.setForeground(Qt::black);
  format.setBaselineOffset(0);
  return format;
}

QTextCharFormat FormulaBox::raisedFormat(const QColor& colour) const {
  QTextCharFormat format = normalFormat();
  // With the normal 12 points the raised size is 10, and the offset below is 100 * 4 / 10 = 40
  // percent.
  const double size = normalFontSize_ - kRaisedSmallerPoints;
  format.setFontPointSize(size);
  // The offset is a percentage of the raised font's size.
  format.setBaselineOffset(100.0 * kRaisePoints / size);
  format.setForeground(colour);
  return format;
}

// Blocks are joined without a separator, and each QChar gives one code-page character.
BoxText FormulaBox::formulaChars() const {
  BoxText out;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const bool raised = fragment.charFormat().baselineOffset() > 0;
      for (QChar c : fragment.text()) out.push_back({BoxCharToCodePage(c), raised});
    }
  }
  return out;
}

void FormulaBox::setBoxChars(const BoxText& chars) {
  clear();
  // Drops a raised format left from earlier typing before the new characters come in.
  setCurrentCharFormat(normalFormat());
  QTextCursor cursor = textCursor();
  const QTextCharFormat normal = normalFormat();
  // Black rather than the power colour, since a loaded run is already finished.
  const QTextCharFormat raised = raisedFormat(Qt::black);
  for (const BoxChar& c : chars)
    cursor.insertText(QString(CodePageToBoxChar(c.Char)), c.Raised ? raised : normal);
  setTextCursor(cursor);
}

void FormulaBox::setPlainBoxText(const QString& text) {
  // Empties the box and returns to the normal format, so the text that follows goes in unraised.
  setBoxChars({});
  insertPlainText(OneLine(text));
}

// Feeds a character through the same rules as a real key, without needing focus. Qt's codes for
// letter keys are those of the capitals, so 's' is sent as the key S with the text "s".
void FormulaBox::typeCharacter(QChar ch) {
  const bool enter = ch == QChar('\r') || ch == QChar('\n');
  const int key = enter ? Qt::Key_Return : static_cast<int>(ch.toUpper().unicode());
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, enter ? QStringLiteral("\r") : QString(ch));
  keyPressEvent(&event);
}

void FormulaBox::insertAtCaret(const QString& text) { insertPlainText(OneLine(text)); }

void FormulaBox::setBackgroundColour(Colour colour) {
  if (colour == background_) return;
  background_ = colour;
  QPalette p = palette();
  p.setColor(QPalette::Base, QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
  setPalette(p);
}

void FormulaBox::copyToClipboard() {
  // Plain characters only: the raise is not part of what is copied.
  QApplication::clipboard()->setText(textCursor().selectedText());
}

void FormulaBox::pasteFromClipboard() { insertAtCaret(QApplication::clipboard()->text()); }

void FormulaBox::keyPressEvent(QKeyEvent* event) {
  // Ctrl++ on the main keyboard comes with the Shift that makes the +.
  const Qt::KeyboardModifiers ignored =
      event->key() == Qt::Key_Plus ? (Qt::KeypadModifier | Qt::ShiftModifier) : Qt::KeypadModifier;
  // The keypad flag is ignored, so Ctrl and + count on the keypad too. Ctrl+Shift+X does not count
  // as Ctrl only, as Shift is excused just for the + key.
  const bool ctrlOnly = (event->modifiers() & ~ignored) == Qt::ControlModifier;
  const KeyDownRule rule = FormulaKeyDown(KeyOf(event), ctrlOnly, inPowerMode(), table_);
  // Any key but Shift and Ctrl ends the marking, and does so before its command goes out. With
  // Ctrl+N, Ctrl starts the marking, then N ends it and asks for the new equation.
  if (rule.startMarking) {
    emit markingKeyDown(index_);
  } else {
    emit markingEnded();
  }
  if (rule.command != BoxCommand::None) emit commandRequested(index_, rule.command);
  if (rule.consume) {
    event->accept();
    return;
  }
  const QString text = event->text();
  // Arrows, Backspace and Delete carry no printable character and go to QTextEdit. Enter gets this
  // far only in power mode, because outside it FormulaKeyDown has consumed it.
  const bool typed = text.size() == 1 && (text[0].isPrint() || text[0] == QChar('\r')) &&
                     !event->modifiers().testFlag(Qt::ControlModifier);
  if (typed) {
    applyKeyPress(event);
  } else {
    QTextEdit::keyPressEvent(event);
  }
}

void FormulaBox::applyKeyPress(QKeyEvent* event) {
  // Keeps typing outside power mode from taking over the colour or size of the text next to it.
  if (!inPowerMode()) setCurrentCharFormat(normalFormat());
  const KeyPressRule rule = FormulaKeyPress(event->text()[0].unicode(), inPowerMode(), table_);
  if (rule.refreshSettings) emit settingsRefreshRequested(index_);
  if (rule.clickSound) emit clickSoundRequested();
  switch (rule.kind) {
    case TypedKind::LeavePowerMode: leavePowerMode(); break;
    case TypedKind::EnterPowerMode: enterPowerMode(); break;
    // Goes in with the format at the caret, so a name typed in power mode is raised as a whole.
    case TypedKind::Insert: insertPlainText(QString::fromUtf8(rule.text.c_str())); break;
    case TypedKind::Unchanged: QTextEdit::keyPressEvent(event); break;
  }
  event->accept();
}

void FormulaBox::enterPowerMode() {
  setCurrentCharFormat(raisedFormat(kPowerColour));
  // Start of the run that leavePowerMode recolours. The ^ itself is never inserted.
  powerStart_ = textCursor().position();
  emit powerModeEntered(index_);
}

// Typing x, ^, 2 and Enter gives a start of 1 and a caret of 2, so the run is the "2". The caret
// may have moved to before the start, hence the min and max.
void FormulaBox::leavePowerMode() {
  const int caret = textCursor().position();
  QTextCursor run(document());
  run.setPosition(std::min(powerStart_, caret));
  run.setPosition(std::max(powerStart_, caret), QTextCursor::KeepAnchor);
  // Holds a colour and nothing else, so the merge leaves the size and the raise of the run as they
  // are.
  QTextCharFormat black;
  black.setForeground(Qt::black);
  run.mergeCharFormat(black);
  powerStart_ = 0;
  // Puts the caret back on the base line; from here on inPowerMode is false.
  setCurrentCharFormat(normalFormat());
  emit powerModeLeft(index_);
}

void FormulaBox::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control) emit markingEnded();
  QTextEdit::keyReleaseEvent(event);
}

void FormulaBox::focusInEvent(QFocusEvent* event) {
  QTextEdit::focusInEvent(event);
  emit focused(index_);
}

void FormulaBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QTextEdit::mouseDoubleClickEvent(event);
  emit doubleClicked(index_);
}

void FormulaBox::mouseMoveEvent(QMouseEvent* event) {
  emit hovered(index_);
  QTextEdit::mouseMoveEvent(event);
  // The row behind the box would report the pointer as off the boxes.
  event->accept();
}

// Replaces the standard menu of QTextEdit with the box's own Copy and Paste.
void FormulaBox::contextMenuEvent(QContextMenuEvent* event) { editMenu_->exec(event->globalPos()); }

bool FormulaBox::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

// QTextEdit's own paste and drops arrive here. Taking only the text keeps out foreign formatting,
// whose baseline offset formulaChars would read as a raise.
void FormulaBox::insertFromMimeData(const QMimeData* source) {
  if (source->hasText()) insertAtCaret(source->text());
}

}  // namespace curvella
