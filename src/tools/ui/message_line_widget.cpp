/*
 * Shows a MessageLineState in a read-only text box and drives its two timers. A timer tick or a
 * call from outside changes the state first and then goes through Sync, which matches the QTimers
 * to the state's flags and redraws the text. The state is held by reference, so it must outlive
 * the widget.
 */
#include "tools/ui/message_line_widget.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "tools/message_line.h"

namespace curvella {

namespace {

QString BoxText(const std::string& text) { return QString::fromStdString(text).remove(QChar('\r')); }

QColor ColourOf(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

MessageLineWidget::MessageLineWidget(MessageLineState& line, QWidget* parent) : QFrame(parent), line_(line) {
  setObjectName("Shape3");
  setLineWidth(2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  text2_ = new QTextEdit(this);
  text2_->setObjectName("Text2");
  text2_->setReadOnly(true);
  text2_->setAcceptRichText(false);
  layout->addWidget(text2_);

  timer13_.setInterval(Timer13Interval);
  timer14_.setInterval(Timer14Interval);
  connect(&timer13_, &QTimer::timeout, this, [this] {
    Timer13Tick(line_);
    Sync();
  });
  connect(&timer14_, &QTimer::timeout, this, [this] {
    Timer14Tick(line_);
    Sync();
  });
  ShowState();
}

void MessageLineWidget::ShowMessage(const QString& text, bool frame) {
  curvella::ShowMessage(line_, text.toStdString(), frame);
  Sync();
}

void MessageLineWidget::SetText(const QString& text) {
  SetMessageText(line_, text.toStdString());
  Sync();
}

void MessageLineWidget::Clear() {
  ClearMessages(line_);
  Sync();
}

void MessageLineWidget::Sync() {
  const MessageLineState& m = line_;
  // Calling start on a running QTimer would begin its interval again, so a timer is touched only
  // when it differs from its flag. Frequent calls of Sync therefore do not delay a tick.
  if (m.Timer13 != timer13_.isActive()) m.Timer13 ? timer13_.start() : timer13_.stop();
  if (m.Timer14 != timer14_.isActive()) m.Timer14 ? timer14_.start() : timer14_.stop();
  ShowState();
}

void MessageLineWidget::ShowState() {
  const MessageLineState& m = line_;
  setFrameShape(m.Shape3Visible ? QFrame::Box : QFrame::NoFrame);
  const QString all = BoxText(m.Text);
  // RunStart counts bytes of the std::string, while the box counts QString characters without
  // carriage returns, so the prefix is converted the same way and measured. With the text a, CR,
  // LF, b and RunStart 3, runStart is 2 and only b takes TextColour.
  const int runStart = static_cast<int>(BoxText(m.Text.substr(0, m.RunStart)).size());
  text2_->clear();
  QTextCursor cursor(text2_->document());
  QTextCharFormat earlier;
  earlier.setForeground(Qt::black);
  cursor.insertText(all.left(runStart), earlier);
  QTextCharFormat run;
  run.setForeground(ColourOf(m.TextColour));
  cursor.insertText(all.mid(runStart), run);
  text2_->setTextCursor(cursor);
  text2_->ensureCursorVisible();
}

}  // namespace curvella
