/*
 * Lays out text boxes for a centre point and a zoom factor and passes what is typed to the axis
 * centre functions. The strings live in fields_: StoreFields copies the boxes into it and
 * ShowFields copies it back to the boxes and the spinner. Only OK passes on the view and axis
 * settings; the spinner and Default work on fields_ alone.
 */
#include "view/ui/axis_center_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "view/ui/value_up_down.h"

namespace curvella {

namespace {

QLineEdit* Field(const char* name, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  return edit;
}

QPushButton* Button(const char* text, const char* name, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

}  // namespace

AxisCenterDialog::AxisCenterDialog(ViewSlice v, Prompts& prompts, QWidget* parent)
    : QDialog(parent), v_(v), prompts_(prompts) {
  setObjectName("AxisCenter");
  setWindowTitle("Axis Center");
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Axis Center", this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);

  auto* grid = new QGridLayout;
  text1_ = Field("Text1", this);
  text2_ = Field("Text2", this);
  text3_ = Field("Text3", this);
  auto* zHeading = new QLabel("Z", this);
  zHeading->setObjectName("ZHeading");
  grid->addWidget(new QLabel("X", this), 0, 0, Qt::AlignCenter);
  grid->addWidget(new QLabel("Y", this), 0, 1, Qt::AlignCenter);
  grid->addWidget(zHeading, 0, 2, Qt::AlignCenter);
  grid->addWidget(text1_, 1, 0);
  grid->addWidget(text2_, 1, 1);
  grid->addWidget(text3_, 1, 2);
  layout->addLayout(grid);
  // Hidden, not removed: StoreFields and ShowFields still read and write text3_, so the z string
  // stays in step in the 2D view too.
  if (!v.view.View3D) {
    zHeading->hide();
    text3_->hide();
  }

  auto* zoom = new QHBoxLayout;
  zoom->addWidget(new QLabel("Zoom Factor:", this));
  text4_ = Field("Text4", this);
  upDown1_ = new ValueUpDown("UpDown1", ZoomSpinMin, ZoomSpinMax, fields_.zoomSpin, this);
  // The boxes are stored first because ShowFields rewrites all four. Without that, a spinner step
  // would throw away a centre typed just before it.
  connect(upDown1_, &ValueUpDown::valueChanged, this, [this](int v) {
    StoreFields();
    AxisCenterSpin(fields_, v);
    ShowFields();
  });
  zoom->addWidget(text4_);
  zoom->addWidget(upDown1_);
  layout->addLayout(zoom);

  auto* buttons = new QHBoxLayout;
  auto* ok = Button("OK", "OKButton", this);
  ok->setDefault(true);
  auto* cancel = Button("Cancel", "CancelButton", this);
  auto* deflt = Button("Default", "DefaultButton", this);
  for (QPushButton* b : {ok, cancel, deflt}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &AxisCenterDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(deflt, &QPushButton::clicked, this, &AxisCenterDialog::Default);
  ShowFields();
}

void AxisCenterDialog::StoreFields() {
  fields_.x = text1_->text().toStdString();
  fields_.y = text2_->text().toStdString();
  fields_.z = text3_->text().toStdString();
  fields_.zoomFactor = text4_->text().toStdString();
}

void AxisCenterDialog::ShowFields() {
  text1_->setText(QString::fromStdString(fields_.x));
  text2_->setText(QString::fromStdString(fields_.y));
  text3_->setText(QString::fromStdString(fields_.z));
  text4_->setText(QString::fromStdString(fields_.zoomFactor));
  upDown1_->setValue(fields_.zoomSpin);
}

// Faults are shown whatever the result, but the dialog closes only on success. After a failure the
// boxes keep the typed text for correction.
void AxisCenterDialog::Ok() {
  StoreFields();
  Faults faults;
  const bool ok = AxisCenterOk(v_.view, v_.axis, fields_, faults);
  ShowFaults(prompts_, faults);
  if (ok) accept();
}

// Skips StoreFields, so text typed since the last store is replaced by what fields_ holds. The
// view is not touched until OK.
void AxisCenterDialog::Default() {
  AxisCenterDefault(fields_);
  ShowFields();
}

}  // namespace curvella
