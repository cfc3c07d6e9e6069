/*
 * Edits the text, font and colour of a preview label in a modal dialog. The text lives in the edit
 * box itself, while font and colour are members that the chooser buttons replace and ApplyLook
 * shows on the box. AskLabelText drives one round: it loads the content, runs the dialog and reads
 * the result back unless isCancelled is still set.
 */
#include "print/ui/text_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/qpainter_surface.h"

namespace curvella {

TextDialog::TextDialog(Choosers choosers, QWidget* parent) : QDialog(parent), choosers_(std::move(choosers)) {
  setObjectName("TextDialog");
  setWindowTitle("Insert Text");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Enter a text here:", this));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("Text1");
  layout->addWidget(text_);
  auto* buttons = new QHBoxLayout;
  auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    buttons->addWidget(b);
    return b;
  };
  connect(button("ColorButton", "Color..."), &QPushButton::clicked, this, [this] {
    // An empty answer from the chooser leaves the current colour as it was.
    if (const auto c = choosers_.colour(colour_, this)) colour_ = *c;
    ApplyLook();
  });
  connect(button("FontButton", "Font..."), &QPushButton::clicked, this, [this] {
    if (const auto f = choosers_.font(font_, this)) font_ = *f;
    ApplyLook();
  });
  ok_ = button("OKButton", "OK");
  ok_->setDefault(true);
  // A blank text would make an invisible label, so OK waits for a text.
  connect(text_, &QPlainTextEdit::textChanged, this,
          [this] { ok_->setEnabled(!IsBlankLabelText(text_->toPlainText().toStdString())); });
  // The box starts empty and textChanged has not fired yet, so the first state is set by hand.
  ok_->setEnabled(false);
  connect(ok_, &QPushButton::clicked, this, [this] {
    isCancelled = false;
    accept();
  });
  connect(button("CancelButton", "Cancel"), &QPushButton::clicked, this, [this] {
    isCancelled = true;
    reject();
  });
  layout->addLayout(buttons);
  ApplyLook();
}

void TextDialog::ApplyLook() {
  text_->setFont(QFontOf(font_));
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Text, QColorOf(colour_));
  text_->setPalette(palette);
}

void TextDialog::SetContent(const LabelText& content) {
  // Changing the text fires textChanged, which also brings the OK button in line with the loaded
  // text.
  text_->setPlainText(QString::fromStdString(content.text));
  font_ = content.font;
  colour_ = content.colour;
  ApplyLook();
}

void TextDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  text_->setFocus();
  text_->moveCursor(QTextCursor::End);
}

LabelText TextDialog::Content() const { return {text_->toPlainText().toStdString(), font_, colour_}; }

std::optional<LabelText> AskLabelText(TextDialog& dialog, const LabelText& initial) {
  dialog.SetContent(initial);
  // In the dialog just the OK button clears this flag, so closing the window or pressing Escape
  // counts as a cancel, and a reused dialog does not keep the answer of its last round.
  dialog.isCancelled = true;
  dialog.exec();
  if (dialog.isCancelled) return std::nullopt;
  return dialog.Content();
}

}  // namespace curvella
