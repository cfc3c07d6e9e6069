#pragma once
// "Insert Text": the text, font and colour of a preview label.
#include <QDialog>

#include "platform/choosers.h"
#include "print/preview_labels.h"

class QPlainTextEdit;
class QPushButton;

namespace curvella {

class TextDialog : public QDialog {
  Q_OBJECT
 public:
  TextDialog(Choosers choosers, QWidget* parent = nullptr);

  // Fills the box with the text in its font and colour.
  void SetContent(const LabelText& content);
  LabelText Content() const;

  bool isCancelled = true;

 protected:
  // Typing goes into the text at every opening, not to the last button.
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyLook();

  Choosers choosers_;
  QPlainTextEdit* text_ = nullptr;
  QPushButton* ok_ = nullptr;
  FontSpec font_{"Arial", 18};
  Colour colour_ = 0;
};

// Shows the dialog modally with the content; nothing after "Cancel".
std::optional<LabelText> AskLabelText(TextDialog& dialog, const LabelText& initial);

}  // namespace curvella
