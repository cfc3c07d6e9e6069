/*
 * Lets the user set two rotation angles by dial or keyboard and builds the transformation from
 * them on OK. The text boxes hold the working values: a dial click writes into its box, and a
 * change of the box's text moves the needle. The texts last accepted are kept in saved_ and put
 * back on Cancel. Index 0 is the rotation around z and index 1 the one around y in the arrays of
 * boxes, dials and saved texts.
 */
#include "tools/ui/rotate_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/fault.h"
#include "base/numbers.h"
#include "platform/code_page.h"
#include "plot/draw_driver.h"
#include "tools/matrix_editor.h"
#include "tools/ui/rotate_dial.h"
#include "view/view_state.h"

namespace curvella {

RotateDialog::RotateDialog(TransformState& transform, const ViewState& view, const EquationTable& equations,
                           Prompts& prompts, QWidget* parent)
    : QDialog(parent), transform_(transform), view_(view), equations_(equations), prompts_(prompts) {
  setWindowTitle(QStringLiteral("Rotate"));
  auto* grid = new QGridLayout(this);
  auto* heading = new QLabel(QStringLiteral("Rotate"), this);
  heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt"));
  grid->addWidget(heading, 0, 0, 1, 4);
  const char* captions[2] = {"Rotate Around Z", "Rotate Around Y"};
  for (int i = 0; i < 2; ++i) {
    dial_[i] = new RotateDial(this);
    dial_[i]->setObjectName(QStringLiteral("Dial(%1)").arg(i));
    text_[i] = new QLineEdit(QStringLiteral("0"), this);
    text_[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    // Routes the box's events through eventFilter, which needs them to notice the focus leaving.
    text_[i]->installEventFilter(this);
    saved_[i] = text_[i]->text();
    grid->addWidget(dial_[i], 1, i * 2, 1, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), this), 2, i * 2, 1, 2, Qt::AlignCenter);
    grid->addWidget(text_[i], 3, i * 2, 1, 2);
    // A dial click also ends up here, through setText. The chain stops at the needle because
    // setAngle emits nothing.
    connect(text_[i], &QLineEdit::textChanged, this, [this, i] { updateNeedle(i); });
    connect(dial_[i], &RotateDial::anglePicked, this,
            [this, i](int degrees) { text_[i]->setText(QString::number(degrees)); });
  }
  const char* names[4] = {"OkCommand", "CancelCommand", "DefaultCommand", "HelpCommand"};
  const char* buttonCaptions[4] = {"OK", "Cancel", "Default", "Help"};
  QPushButton* buttons[4];
  for (int i = 0; i < 4; ++i) {
    buttons[i] = new QPushButton(QString::fromLatin1(buttonCaptions[i]), this);
    buttons[i]->setObjectName(QString::fromLatin1(names[i]));
    buttons[i]->setAutoDefault(false);
    grid->addWidget(buttons[i], 4, i);
  }
  buttons[0]->setDefault(true);
  connect(buttons[0], &QPushButton::clicked, this, &RotateDialog::ok);
  connect(buttons[1], &QPushButton::clicked, this, &RotateDialog::reject);
  connect(buttons[2], &QPushButton::clicked, this, &RotateDialog::setDefault);
  connect(buttons[3], &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("Rotate")); });
}

// Text that can't be read as a number leaves the needle at the last readable angle.
void RotateDialog::updateNeedle(int i) {
  if (const auto v = ReadStrict(ToCodePage(text_[i]->text()))) dial_[i]->setAngle(*v);
}

// Complains about an unreadable angle when its box loses focus; an empty box passes without a
// message. The event still goes on to the base class, so the focus change itself isn't blocked.
bool RotateDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut)
    for (QLineEdit* box : text_)
      if (watched == box && !box->text().isEmpty() && !ReadStrict(ToCodePage(box->text())))
        ShowInvalidEntry(prompts_, "Invalid rotation degrees!");
  return QDialog::eventFilter(watched, event);
}

void RotateDialog::ok() {
  Faults faults;
  const bool rotated =
      RotateOk(transform_, view_.View3D, ToCodePage(text_[0]->text()), ToCodePage(text_[1]->text()), faults);
  ShowFaults(prompts_, faults);
  // After a failure the dialog stays open and the saved texts keep their old values.
  if (!rotated) return;
  // These become the texts Cancel returns to: after OK with 30, reopening, typing 90 and
  // cancelling brings back 30.
  for (int i = 0; i < 2; ++i) saved_[i] = text_[i]->text();
  accept();
  // Emitted after accept(), so the dialog is already hidden when the drawing starts.
  if (AnyEquationTicked(equations_)) emit drawRequested();
}

// Changes just the texts, and through them the needles; the transformation stays as it is until
// OK.
void RotateDialog::setDefault() {
  for (QLineEdit* box : text_) box->setText(QStringLiteral("0"));
}

// Setting the texts also moves the needles back through textChanged, so boxes and dials agree at
// the next opening.
void RotateDialog::reject() {
  for (int i = 0; i < 2; ++i) text_[i]->setText(saved_[i]);
  QDialog::reject();
}

}  // namespace curvella
