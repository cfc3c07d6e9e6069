/*
 * Builds the dialog's widgets and connects them to a model that holds the choices. User actions go
 * to the model first, then sync() copies the model's state back into the widgets, so the widgets
 * never decide anything themselves. The preview and the main 3D area are reached through callbacks
 * given to the model.
 */
#include "view/ui/axis3d_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/surface_preview.h"
#include "platform/up_down.h"

namespace curvella {

Axis3DDialog::Axis3DDialog(ViewSlice v, QWidget* parent) : QDialog(parent), model_(v) {
  setObjectName(QStringLiteral("Axis3D"));
  setWindowTitle(QStringLiteral("Axis3D Setup"));
  auto* grid = new QGridLayout(this);
  auto* frame = new QGroupBox(QStringLiteral("3D Axis Model"), this);
  auto* frameGrid = new QGridLayout(frame);
  option2_ = new QRadioButton(QStringLiteral("Simple Axis"), frame);
  option2_->setObjectName(QStringLiteral("Option2"));
  option1_ = new QRadioButton(QStringLiteral("Real World Axis"), frame);
  option1_->setObjectName(QStringLiteral("Option1"));
  label2_ = new QLabel(QStringLiteral("Angle:"), frame);
  label2_->setObjectName(QStringLiteral("Label2"));
  text1_ = new QLineEdit(frame);
  text1_->setObjectName(QStringLiteral("Text1"));
  // The angle changes through the spinner only, so no typed text has to be checked.
  text1_->setReadOnly(true);
  text1_->setMaximumWidth(50);
  auto* upDown = new UpDown(QStringLiteral("UpDown1"), frame);
  frameGrid->addWidget(option2_, 0, 0, 1, 3);
  frameGrid->addWidget(option1_, 1, 0, 1, 3);
  frameGrid->addWidget(label2_, 2, 0);
  frameGrid->addWidget(text1_, 2, 1);
  frameGrid->addWidget(upDown, 2, 2);

  preview_ = new SurfacePreview(QStringLiteral("DrawBox"), QSize(220, 200), this);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setDefault(true);
  auto* defaults = new QPushButton(QStringLiteral("Default"), this);
  defaults->setObjectName(QStringLiteral("Command2"));
  // Keeps Enter with the OK button even while this one has the focus.
  defaults->setAutoDefault(false);
  grid->addWidget(frame, 0, 0);
  grid->addWidget(preview_, 0, 1, 3, 1);
  grid->addWidget(ok, 1, 0);
  grid->addWidget(defaults, 2, 0);

  // released comes from the user's click and not from setChecked, so sync() cannot trigger this
  // handler again.
  connect(option1_, &QRadioButton::released, this, [this] {
    model_.OptionReleased(true);
    sync();
  });
  connect(option2_, &QRadioButton::released, this, [this] {
    model_.OptionReleased(false);
    sync();
  });
  connect(upDown, &UpDown::stepped, this, [this](int delta) {
    model_.AngleChanged(model_.angle() + delta);
    sync();
  });
  connect(defaults, &QPushButton::clicked, this, [this] {
    model_.Default();
    sync();
  });
  connect(ok, &QPushButton::clicked, this, &Axis3DDialog::accept);

  // The surface and callbacks are set before Load, so they are in place for whatever loading
  // draws. The model is a member and is destroyed before the child widgets, so it does not outlive
  // the preview.
  model_.preview = &preview_->surface();
  model_.previewDrawn = [this] { preview_->refresh(); };
  model_.redrawMain3D = [this] { emit main3DAxesChanged(); };
  model_.Load();
  sync();
}

void Axis3DDialog::sync() {
  // Blocks the signals setChecked would send while the buttons are brought in line with the model.
  const QSignalBlocker b1(option1_), b2(option2_);
  option1_->setChecked(model_.realWorld());
  option2_->setChecked(!model_.realWorld());
  label2_->setEnabled(model_.AngleEnabled());
  text1_->setText(QString::fromStdString(model_.angleText()));
}

void Axis3DDialog::accept() {
  // The model's OK runs before the base class closes the dialog and reports acceptance.
  model_.Ok();
  QDialog::accept();
}

// Closing the window from its title bar also arrives here, so it applies the choices as OK does.
void Axis3DDialog::reject() { accept(); }

}  // namespace curvella
