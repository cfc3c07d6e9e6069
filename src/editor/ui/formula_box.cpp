#include "editor/ui/formula_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <string>

#include "document/number_slider.h"
#include "document/table_name.h"
#include "editor/ui/box_text.h"
#include "editor/ui/short_key_sequences.h"

namespace curvella {

namespace {

// Both sizes are in points: beside normal text of 12, raised text is 10 and is lifted by 4, which
// makes a baseline offset of 40 percent.
constexpr double kRaisePoints = 4;
constexpr double kRaisedSmallerPoints = 2;
constexpr double kNormalPointSize = 12;
const QColor kPowerColour(0, 200, 0);

FormulaKey KeyOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Shift: return FormulaKey::Shift;
    case Qt::Key_Control: return FormulaKey::Control;
    case Qt::Key_Return:
    case Qt::Key_Enter: return FormulaKey::Enter;
    case Qt::Key_Escape: return FormulaKey::Escape;
    case Qt::Key_Space: return FormulaKey::Space;
    default: return FormulaKey::Other;
  }
}

// One line per box: pasted line breaks become blanks.
QString OneLine(QString text) {
  // The pair goes first, so that a "\r\n" becomes one blank and not two.
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QChar('\n'), QChar(' ')).replace(QChar('\r'), QChar(' '));
  return text;
}

// The program's own clipboard format: each character after its raise, '0'
// or '1'.
QString BoxCharsFormat() { return QStringLiteral("application/x-curvella-box-chars"); }

// One byte per UTF-16 unit, every character outside ASCII as '?': enough to
// find the ^( ) markers and the table separators by position.
std::string AsciiShadow(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // One byte for each unit keeps the indexes equal in both strings. UTF-8 would shift the
  // positions behind the first character outside ASCII.
  for (QChar c : text) out.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '?');
  return out;
}

// The exact characters, when every flag reads.
bool ReadBoxChars(const QByteArray& bytes, QString& text, std::vector<bool>& raised) {
  // Flags and characters alternate, so "0x12" reads as a normal x and a raised 2. Absent data
  // reads as empty and gives false, as do an odd length and an unknown flag. After a failure the
  // outputs may hold the part read so far.
  const QString exact = QString::fromUtf8(bytes);
  if (exact.isEmpty() || exact.size() % 2 != 0) return false;
  for (qsizetype i = 0; i < exact.size(); i += 2) {
    if (exact[i] != QChar('0') && exact[i] != QChar('1')) return false;
    raised.push_back(exact[i] == QChar('1'));
    text += exact[i + 1];
  }
  return true;
}

// One insert per run of equal raise rather than per character: each insert
// has a cost of its own, whatever its length.
void InsertRuns(QTextCursor& cursor, const QString& text, const std::vector<bool>& raised, const QTextCharFormat& plain,
                const QTextCharFormat& raisedRun) {
  for (qsizetype i = 0; i < text.size();) {
    qsizetype end = i;
    while (end < text.size() && raised[end] == raised[i]) ++end;
    cursor.insertText(text.mid(i, end - i), raised[i] ? raisedRun : plain);
    i = end;
  }
}

}  // namespace

FormulaBox::FormulaBox(int index, QWidget* parent)
    : QTextEdit(parent), index_(index), normalFontSize_(kNormalPointSize), editMenu_(new QMenu(this)) {
  setObjectName(QStringLiteral("Text1(%1)").arg(index));
  QFont boxFont(QStringLiteral("DejaVu Sans"));
  boxFont.setPointSizeF(normalFontSize_);
  setFont(boxFont);
  setLineWrapMode(QTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  document()->setDocumentMargin(2);
  viewport()->setMouseTracking(true);
  setCurrentCharFormat(normalFormat());
  // A completion's letters count as typed again only where it left the caret.
  connect(this, &QTextEdit::textChanged, this, [this] { echo_.End(); });
  connect(this, &QTextEdit::cursorPositionChanged, this, [this] { echo_.End(); });

  editMenu_->setObjectName(QStringLiteral("EditMenu"));
  QAction* copy = editMenu_->addAction(QStringLiteral("Copy"), this, &FormulaBox::copyToClipboard);
  copy->setObjectName(QStringLiteral("CopyMenu"));
  // Copying no selection would empty the clipboard.
  copy->setEnabled(false);
  connect(this, &QTextEdit::copyAvailable, copy, &QAction::setEnabled);
  QAction* paste = editMenu_->addAction(QStringLiteral("Paste"), this, &FormulaBox::pasteFromClipboard);
  paste->setObjectName(QStringLiteral("PasteMenu"));
  editMenu_->addSeparator();
  sliderAction_ =
      editMenu_->addAction(QStringLiteral("Slider..."), this, [this] { emit sliderRequested(index_, menuPosition_); });
  sliderAction_->setObjectName(QStringLiteral("SliderMenu"));
}

// Any positive offset counts as raised, the same test that formulaChars applies to the stored
// text.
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
  const double size = normalFontSize_ - kRaisedSmallerPoints;
  format.setFontPointSize(size);
  // The offset is a percentage of the raised font's size.
  format.setBaselineOffset(100.0 * kRaisePoints / size);
  format.setForeground(colour);
  return format;
}

BoxText FormulaBox::formulaChars() const {
  BoxText out;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const bool raised = fragment.charFormat().baselineOffset() > 0;
      for (char c : BoxTextToCodePage(fragment.text())) out.push_back({c, raised});
    }
  }
  return out;
}

void FormulaBox::setBoxChars(const BoxText& chars) {
  clear();
  // The line keeps its shaped glyphs; without them every paint and caret
  // move shapes the whole line again.
  document()->firstBlock().layout()->setCacheEnabled(true);
  setCurrentCharFormat(normalFormat());
  std::string text;
  std::vector<bool> raised;
  text.reserve(chars.size());
  raised.reserve(chars.size());
  for (const BoxChar& c : chars) {
    text.push_back(c.Char);
    raised.push_back(c.Raised);
  }
  QTextCursor cursor = textCursor();
  // One edit, so the box reports one change and lays the line out once.
  cursor.beginEditBlock();
  InsertRuns(cursor, CodePageToBoxText(text), raised, normalFormat(), raisedFormat(Qt::black));
  cursor.endEditBlock();
  setTextCursor(cursor);
}

void FormulaBox::setPlainBoxText(const QString& text) {
  // Emptying this way also resets the caret's format, which insertPlainText uses next; a raise
  // left at the caret would otherwise carry over into the name.
  setBoxChars({});
  insertPlainText(OneLine(text));
}

void FormulaBox::typeCharacter(QChar ch) {
  const bool enter = ch == QChar('\r') || ch == QChar('\n');
  const int key = enter ? Qt::Key_Return : static_cast<int>(ch.toUpper().unicode());
  // The event goes straight to keyPressEvent, so it works without the focus and passes the same
  // rules as a real key. An 'r' becomes Key_R with the text "r"; either line-end character becomes
  // Return with the text "\r".
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, enter ? QStringLiteral("\r") : QString(ch));
  keyPressEvent(&event);
}

void FormulaBox::insertAtCaret(const QString& text) { insertPlainText(OneLine(text)); }

void FormulaBox::setBackgroundColour(Colour colour) {
  // The list sends the colours of all rows on each hover, so unchanged ones stop here before the
  // palette is touched.
  if (colour == background_) return;
  background_ = colour;
  QPalette p = palette();
  p.setColor(QPalette::Base, QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)));
  setPalette(p);
}

void FormulaBox::copyToClipboard() {
  if (textCursor().hasSelection()) QApplication::clipboard()->setMimeData(createMimeDataFromSelection());
}

void FormulaBox::pasteFromClipboard() {
  if (const QMimeData* data = QApplication::clipboard()->mimeData()) insertFromMimeData(data);
}

void FormulaBox::insertBoxChars(const QString& text, const std::vector<bool>& raised) {
  const QTextCharFormat plain = currentCharFormat();
  const QTextCharFormat raisedRun = raisedFormat(Qt::black);
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  InsertRuns(cursor, text, raised, plain, raisedRun);
  cursor.endEditBlock();
  setTextCursor(cursor);
  setCurrentCharFormat(plain);
}

bool FormulaBox::acceptsTableName(const QString& text) {
  const auto separator = TableNameSeparatorIn(AsciiShadow(text));
  if (separator) emit tableNameRefused(index_, *separator);
  return !separator;
}

void FormulaBox::keyPressEvent(QKeyEvent* event) {
  const KeyDownRule rule = FormulaKeyDown(KeyOf(event), ActionOfKey(PressedKey(*event)), inPowerMode(), table_);
  if (rule.startMarking) {
    emit markingKeyDown(index_);
  } else {
    emit markingEnded();
  }
  const QString text = event->text();
  const bool typed = !rule.consume && text.size() == 1 && (text[0].isPrint() || text[0] == QChar('\r')) &&
                     !event->modifiers().testFlag(Qt::ControlModifier);
  // Shift and Ctrl alone type nothing yet; any other such key ends a
  // completion's echo.
  if (!typed && !rule.startMarking) echo_.End();
  if (rule.command != BoxCommand::None) emit commandRequested(index_, rule.command);
  if (rule.consume) {
    event->accept();
    return;
  }
  if (typed) {
    applyKeyPress(event);
  } else {
    QTextEdit::keyPressEvent(event);
  }
}

void FormulaBox::applyKeyPress(QKeyEvent* event) {
  if (table_ && !acceptsTableName(event->text())) {
    event->accept();
    return;
  }
  if (echo_.Absorbs(event->text()[0].unicode())) {
    event->accept();
    return;
  }
  if (!inPowerMode()) setCurrentCharFormat(normalFormat());
  const KeyPressRule rule = FormulaKeyPress(event->text()[0].unicode(), inPowerMode(), table_);
  if (rule.refreshSettings) emit settingsRefreshRequested(index_);
  if (rule.clickSound) emit clickSoundRequested();
  switch (rule.kind) {
    case TypedKind::LeavePowerMode: leavePowerMode(); break;
    case TypedKind::EnterPowerMode: enterPowerMode(); break;
    case TypedKind::Insert:
      insertPlainText(QString::fromUtf8(rule.text.c_str()));
      echo_.Start(CompletionAhead(event->text()[0].unicode()));
      break;
    case TypedKind::Unchanged: QTextEdit::keyPressEvent(event); break;
  }
  event->accept();
}

void FormulaBox::enterPowerMode() {
  setCurrentCharFormat(raisedFormat(kPowerColour));
  // Marks the start of the green run for leavePowerMode.
  powerStart_ = textCursor().position();
  emit powerModeEntered(index_);
}

void FormulaBox::leavePowerMode() {
  const int caret = textCursor().position();
  QTextCursor run(document());
  // The caret may have moved to the left of the start, so the ends are put in order: start 7 and
  // caret 4 recolour the characters from 4 to 7.
  run.setPosition(std::min(powerStart_, caret));
  run.setPosition(std::max(powerStart_, caret), QTextCursor::KeepAnchor);
  // Only the colour is set and merged, so the run keeps its raise and its smaller size.
  QTextCharFormat black;
  black.setForeground(Qt::black);
  run.mergeCharFormat(black);
  powerStart_ = 0;
  // This is the step that ends power mode, as it lowers the caret's format again.
  setCurrentCharFormat(normalFormat());
  emit powerModeLeft(index_);
}

void FormulaBox::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control) emit markingEnded();
  QTextEdit::keyReleaseEvent(event);
}

void FormulaBox::focusInEvent(QFocusEvent* event) {
  echo_.End();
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

// The slider goes on the number the selection starts with, else on the
// one clicked (the character before the position the click gives).
void FormulaBox::contextMenuEvent(QContextMenuEvent* event) {
  const QTextCursor cursor = textCursor();
  const int at = cursor.hasSelection() ? cursor.selectionStart() + 1 : cursorForPosition(event->pos()).position();
  menuPosition_ = static_cast<std::size_t>(at);
  sliderAction_->setEnabled(!table_ && NumberAt(formulaChars(), menuPosition_).has_value());
  editMenu_->exec(event->globalPos());
}

QMimeData* FormulaBox::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  const QString text = cursor.selectedText();
  auto* data = new QMimeData;
  const BoxText chars = formulaChars();
  const int from = cursor.selectionStart();
  // One line holds one character per position.
  if (table_ || from + text.size() > static_cast<qsizetype>(chars.size())) {
    data->setText(text);
    return data;
  }
  QString plain, exact;
  bool inRun = false;
  // Runs one step past the end, so that a raised run at the end of the selection still gets its
  // bracket. An x with a raised 2 gives "x^(2)" as plain text and "0x12" as the exact form.
  for (qsizetype i = 0; i <= text.size(); ++i) {
    const bool raised = i < text.size() && chars[from + i].Raised;
    if (raised && !inRun) plain += QLatin1String("^(");
    if (!raised && inRun) plain += QChar(')');
    inRun = raised;
    if (i == text.size()) break;
    plain += text[i];
    exact += QChar(raised ? '1' : '0');
    exact += text[i];
  }
  data->setText(plain);
  data->setData(BoxCharsFormat(), exact.toUtf8());
  return data;
}

bool FormulaBox::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText() || source->hasFormat(BoxCharsFormat());
}

void FormulaBox::insertFromMimeData(const QMimeData* source) {
  QString text;
  std::vector<bool> raised;
  // The exact form is tried first; if it is absent or does not read, the plain text is used below.
  if (!table_ && ReadBoxChars(source->data(BoxCharsFormat()), text, raised)) {
    insertBoxChars(text, raised);
    return;
  }
  if (!source->hasText()) return;
  const QString pasted = OneLine(source->text());
  if (table_) {
    // A name is pasted whole or not at all: one separator refuses the entire text.
    if (acceptsTableName(pasted)) insertAtCaret(pasted);
    return;
  }
  // The failed attempt above may have left characters and flags behind.
  text.clear();
  raised.clear();
  for (const CompileFormChar& c : ReadCompileForm(AsciiShadow(pasted))) {
    // The form is read from the shadow, but the character is taken from the real text at the same
    // position, so one outside ASCII is pasted as itself and not as '?'.
    text += pasted[static_cast<qsizetype>(c.At)];
    raised.push_back(c.Raised);
  }
  insertBoxChars(text, raised);
}

}  // namespace curvella
