#include "editor/ui/equ_panel.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "editor/keyboard_typing.h"

namespace curvella {

namespace {

const QColor kFunctionColour(192, 192, 255);
const QColor kOperatorColour(255, 128, 255);
const QColor kDigitColour(192, 192, 0);
const QColor kVariableColour(255, 128, 128);
const QColor kConstantColour(255, 128, 0);
const QColor kBackSpaceColour(0, 128, 128);
const QColor kPanelColour(128, 128, 255);

// Replaces the whole content of one editor with that of another, formats included, since the raise
// of a character lives in its format.
void CopyRichText(const QTextEdit& from, QTextEdit& to) {
  QTextCursor cursor(to.document());
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  if (!from.document()->isEmpty()) cursor.insertFragment(QTextDocumentFragment(from.document()));
  to.moveCursor(QTextCursor::End);
}

struct CaptionKey {
  const char* caption;
  // Refers to one of the colour constants above, which outlive the table of keys.
  const QColor& colour;
  int row, column;
};

}  // namespace

// The index -1 belongs to no formula row; the signals inherited from FormulaBox carry it.
KeyboardScreen::KeyboardScreen(QWidget* parent) : FormulaBox(-1, parent) { setObjectName("Screen"); }

void KeyboardScreen::MoveToEnd() {
  moveCursor(QTextCursor::End);
  // After the move the caret has the format of the last character. Without this, typing after a
  // raised ending would go on raised.
  setCurrentCharFormat(normalFormat());
}

void KeyboardScreen::ResetInsertionFont() {
  if (!inPowerMode()) setCurrentCharFormat(normalFormat());
}

void KeyboardScreen::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const QString text = event->text();
  const bool typed =
      enter || (text.size() == 1 && text[0].isPrint() && !event->modifiers().testFlag(Qt::ControlModifier));
  if (typed) {
    typeKey(event);
  } else {
    // Shift makes a capital; any other key ends a completion's echo.
    if (event->key() != Qt::Key_Shift) completionEcho().End();
    QTextEdit::keyPressEvent(event);
  }
}

void KeyboardScreen::typeKey(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const char32_t ch = enter ? U'\r' : event->text()[0].unicode();
  if (completionEcho().Absorbs(ch)) {
    event->accept();
    return;
  }
  ResetInsertionFont();
  const ScreenKeyRule rule = ScreenKeyPress(ch, inPowerMode(), pending_);
  pending_ = rule.pending;
  if (rule.clickSound) emit clickSoundRequested();
  switch (rule.kind) {
    case ScreenKeyKind::LeavePowerMode: leavePowerMode(); break;
    case ScreenKeyKind::EnterPowerMode: enterPowerMode(); break;
    case ScreenKeyKind::Insert: insertPlainText(QString::fromUtf8(rule.text.c_str())); break;
    case ScreenKeyKind::Unchanged: QTextEdit::keyPressEvent(event); break;
    case ScreenKeyKind::Ignore: break;
  }
  event->accept();
  // The completion's letters arrive as keystrokes of their own, each one
  // let through by the counter.
  for (const char letter : rule.send) {
    const QChar ch = QChar::fromLatin1(letter);
    QKeyEvent sent(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
    typeKey(&sent);
  }
  completionEcho().Start(rule.send);
}

EquPanel::EquPanel(QWidget* parent) : QDialog(parent), screen_(new KeyboardScreen(this)) {
  setObjectName("EquPanel");
  setWindowTitle("Equation Keyboard");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kPanelColour);
  setPalette(p);
  screen_->setFixedHeight(screen_->fontMetrics().height() * 2);
  // Creates the grid and shape1_, which ShowPowerFrame needs.
  BuildRows();
  ShowPowerFrame(false);
  connect(screen_, &QTextEdit::textChanged, this, &EquPanel::Mirror);
}

QPushButton* EquPanel::AddButton(const QString& caption, const QString& name, const QColor& colour, int row, int column,
                                 int span) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  // A click must not take the focus, or the caret would leave the display.
  button->setFocusPolicy(Qt::NoFocus);
  button->setStyleSheet(QString("background: %1; min-width: 34px; min-height: 24px;").arg(colour.name()));
  grid_->addWidget(button, row, column, 1, span);
  return button;
}

void EquPanel::BuildRows() {
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(screen_);
  grid_ = new QGridLayout;
  outer->addLayout(grid_);

  connect(AddButton("<-BackSpace", "BackSpace", kBackSpaceColour, 0, 0, 4), &QPushButton::clicked, this,
          [this] { FeedKey(Qt::Key_Backspace, QStringLiteral("\b")); });
  connect(AddButton("e", "e", kConstantColour, 1, 0), &QPushButton::clicked, this,
          [this] { FeedKey(Qt::Key_E, QStringLiteral("e")); });
  // Sent as the letter p, which ScreenKeyPress turns into the pi sign; the root button does the
  // same with r.
  connect(AddButton("pi", "pi", kConstantColour, 1, 1), &QPushButton::clicked, this,
          [this] { FeedKey(Qt::Key_P, QStringLiteral("p")); });
  connect(AddButton(QString::fromUtf8(RootSign), "Root", kFunctionColour, 2, 0), &QPushButton::clicked, this,
          [this] { FeedKey(Qt::Key_R, QStringLiteral("r")); });

  shape1_ = new QFrame(this);
  shape1_->setObjectName("Shape1");
  auto* frameLayout = new QHBoxLayout(shape1_);
  frameLayout->setContentsMargins(2, 2, 2, 2);
  auto* enter = new QPushButton("|", shape1_);
  enter->setObjectName("Enter");
  enter->setFocusPolicy(Qt::NoFocus);
  enter->setToolTip("Lower the cursor to base line (end the power mode)");
  enter->setStyleSheet(QString("background: %1; min-width: 34px; min-height: 24px;").arg(kOperatorColour.name()));
  frameLayout->addWidget(enter);
  grid_->addWidget(shape1_, 2, 2, 1, 2);
  // The key goes first: it ends the raised run in the display, then the frame is turned off to
  // match.
  connect(enter, &QPushButton::clicked, this, [this] {
    FeedKey(Qt::Key_Return, QStringLiteral("\r"));
    ShowPowerFrame(false);
  });
  connect(AddButton("^", "Power", kOperatorColour, 2, 4), &QPushButton::clicked, this, [this] {
    FeedKey(Qt::Key_AsciiCircum, QStringLiteral("^"));
    ShowPowerFrame(true);
  });

  // The caption is the label, the object name and the inserted text in one, so changing it changes
  // what the button types.
  const CaptionKey keys[] = {
      {"(", kOperatorColour, 0, 4},    {")", kOperatorColour, 0, 5}, {"x", kVariableColour, 1, 2},
      {"y", kVariableColour, 1, 3},    {"z", kVariableColour, 1, 4}, {"mod", kOperatorColour, 1, 5},
      {"abs", kFunctionColour, 2, 1},  {"/", kOperatorColour, 2, 5}, {"sin", kFunctionColour, 3, 0},
      {"asin", kFunctionColour, 3, 1}, {"7", kDigitColour, 3, 2},    {"8", kDigitColour, 3, 3},
      {"9", kDigitColour, 3, 4},       {"*", kOperatorColour, 3, 5}, {"cos", kFunctionColour, 4, 0},
      {"acos", kFunctionColour, 4, 1}, {"4", kDigitColour, 4, 2},    {"5", kDigitColour, 4, 3},
      {"6", kDigitColour, 4, 4},       {"-", kOperatorColour, 4, 5}, {"tan", kFunctionColour, 5, 0},
      {"atan", kFunctionColour, 5, 1}, {"1", kDigitColour, 5, 2},    {"2", kDigitColour, 5, 3},
      {"3", kDigitColour, 5, 4},       {"+", kOperatorColour, 5, 5}, {"log", kFunctionColour, 6, 0},
      {"ln", kFunctionColour, 6, 1},   {".", kOperatorColour, 6, 2}, {"0", kDigitColour, 6, 3},
  };
  for (const CaptionKey& k : keys) {
    const QString caption = QString::fromLatin1(k.caption);
    connect(AddButton(caption, caption, k.colour, k.row, k.column), &QPushButton::clicked, this,
            [this, caption] { InsertCaption(caption); });
  }
  // Kept out of the table because it spans two columns.
  connect(AddButton("=", "=", kOperatorColour, 6, 4, 2), &QPushButton::clicked, this,
          [this] { InsertCaption(QStringLiteral("=")); });
}

// A null box is allowed: the display is emptied and Mirror does nothing until the next call.
void EquPanel::init(FormulaBox* box) {
  box_ = box;
  ShowPowerFrame(false);
  // Loading changes the display's text and so calls Mirror. CopyRichText first removes the old
  // content, and without this flag that empty state would be copied over the box before it had
  // been read.
  loading_ = true;
  if (box_)
    CopyRichText(*box_, *screen_);
  else
    screen_->clear();
  loading_ = false;
  screen_->MoveToEnd();
}

// The frame holds the Enter button, so it turns transparent instead of hiding.
void EquPanel::ShowPowerFrame(bool shown) {
  powerFrameShown_ = shown;
  // Both styles have a border of 2 pixels, so the buttons do not shift when the frame turns on or
  // off.
  shape1_->setStyleSheet(shown ? "#Shape1 { border: 2px solid rgb(0, 160, 0); }"
                               : "#Shape1 { border: 2px solid transparent; }");
}

void EquPanel::InsertCaption(const QString& caption) {
  // Names go in whole, at the height the caret is typing.
  screen_->ResetInsertionFont();
  // Skips the typing rules on purpose: sent as keystrokes, "sin" would be completed at its first
  // letter and come out as "sinin".
  screen_->insertAtCaret(caption);
  screen_->setFocus();
}

void EquPanel::FeedKey(int key, const QString& text) {
  screen_->setFocus();
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
  // Delivered at once, so the key has taken effect when this returns; the click handlers that set
  // the frame afterwards count on that.
  QCoreApplication::sendEvent(screen_, &event);
}

void EquPanel::Mirror() {
  if (loading_ || !box_) return;
  // Copies everything each time, however small the change. The box then reports its own text
  // change, so its row follows the display.
  CopyRichText(*screen_, *box_);
}

}  // namespace curvella
