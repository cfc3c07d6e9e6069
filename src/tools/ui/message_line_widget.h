#pragma once
// The message line under the formula list: the text box Text2 inside the
// frame Shape3, typed and faded by Timer13 and Timer14 from the message
// line state.
#include <QFrame>
#include <QTimer>

#include "tools/message_line.h"

class QTextEdit;

namespace curvella {

class MessageLineWidget : public QFrame {
  Q_OBJECT
 public:
  explicit MessageLineWidget(MessageLineState& line, QWidget* parent = nullptr);

  QTextEdit* text2() const { return text2_; }

 public slots:
  // frame: Shape3 shows while the text is typed (tool results); false for
  // hints.
  void ShowMessage(const QString& text, bool frame = true);
  // Replaces the whole text at once.
  void SetText(const QString& text);
  // Empties the line, and stops what is being typed.
  void Clear();
  // Runs the timers the state asks for and shows the state; call after the
  // core changed the message line directly.
  void Sync();

 private:
  void ShowState();

  MessageLineState& line_;
  QTextEdit* text2_ = nullptr;
  QTimer timer13_, timer14_;
};

}  // namespace curvella
