/*
 * Edits six range limits and a full-range flag that live in the shared range settings. Typing
 * alone changes only the text boxes; StoreFields copies them into the settings before OK, a
 * spinner step or a Full Range click acts on them. updateRange goes the other way and overwrites
 * the boxes, so a handler that wants to keep typed text must store first.
 */
#include "view/ui/range_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "view/range_settings.h"
#include "view/ui/value_up_down.h"

namespace curvella {

namespace {

constexpr int SpinLimit = 1000000;

QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(name).arg(i); }

}  // namespace

RangeDialog::RangeDialog(ViewSlice v, Prompts& prompts, QWidget* parent) : QDialog(parent), v_(v), prompts_(prompts) {
  setObjectName("Range");
  setWindowTitle("Range");
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Range Setup", this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);

  auto* grid = new QGridLayout;
  const char* rows[] = {"<  X  <", "<  Y  <", "<  Z  <"};
  for (int i = 0; i < 6; ++i) {
    text1_[i] = new QLineEdit(this);
    text1_[i]->setObjectName(Indexed("Text1", i));
    upDown1_[i] = new ValueUpDown(Indexed("UpDown1", i), -SpinLimit, SpinLimit, 0, this);
    // The step count is used, not the spinner's value: RangeSpin applies it to the range settings,
    // and the wide limits just leave the spinner room to move.
    connect(upDown1_[i], &ValueUpDown::stepped, this, [this, i](int steps) { Spin(i, steps); });
    // Field 3 lands in row 1, column 3, with its spinner in column 4; column 2 holds the axis
    // label.
    const int row = i / 2, column = (i % 2) * 3;
    grid->addWidget(text1_[i], row, column);
    grid->addWidget(upDown1_[i], row, column + 1);
    if (i % 2 == 0) grid->addWidget(new QLabel(rows[row], this), row, 2, Qt::AlignCenter);
  }
  layout->addLayout(grid);

  check1_ = new QCheckBox("Full Range", this);
  check1_->setObjectName("Check1");
  connect(check1_, &QCheckBox::clicked, this, &RangeDialog::FullRangeClicked);
  layout->addWidget(check1_);

  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("OKButton");
  ok_->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  auto* deflt = new QPushButton("Default", this);
  deflt->setObjectName("DefaultButton");
  auto* help = new QPushButton("Help", this);
  help->setObjectName("HelpButton");
  for (QPushButton* b : {ok_, cancel, deflt, help}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &RangeDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &RangeDialog::Cancel);
  connect(deflt, &QPushButton::clicked, this, &RangeDialog::Default);
  connect(help, &QPushButton::clicked, this, [this] { emit helpRequested("Range Setup"); });
  updateRange();
}

void RangeDialog::updateRange() {
  const RangeSettings& r = v_.range;
  for (int i = 0; i < 6; ++i) {
    text1_[i]->setText(QString::fromStdString(r.text[i]));
    text1_[i]->setEnabled(!r.fullRange);
    upDown1_[i]->setEnabled(!r.fullRange);
  }
  // setChecked does not emit clicked, so this cannot run FullRangeClicked again.
  check1_->setChecked(r.fullRange);
}

void RangeDialog::StoreFields() {
  for (int i = 0; i < 6; ++i) v_.range.text[i] = text1_[i]->text().toStdString();
}

// After a failure the dialog stays open with the typed text already in the settings. accept() is
// called only when the dialog is visible, so Ok can also run while it is hidden.
void RangeDialog::Ok() {
  StoreFields();
  Faults faults;
  const bool ok = RangeOk(v_.view, v_.range, faults);
  ShowFaults(prompts_, faults);
  if (!ok) return;
  if (isVisible()) accept();
}

// Does not store, so text typed since the last store is dropped when updateRange rewrites the
// boxes.
void RangeDialog::Cancel() {
  RangeCancel(v_);
  updateRange();
  ok_->setFocus();
  QDialog::reject();
}

// Sends the Escape key through Cancel. Cancel must call QDialog::reject by its qualified name, or
// the two would call each other without end.
void RangeDialog::reject() { Cancel(); }

void RangeDialog::Default() { FullRangeClicked(true); }

void RangeDialog::FullRangeClicked(bool ticked) {
  StoreFields();
  // Qualified because the member of the same name hides the free function.
  curvella::FullRangeClicked(v_, ticked);
  updateRange();
}

void RangeDialog::Spin(int field, int steps) {
  StoreFields();
  Faults faults;
  RangeSpin(v_.range, field, steps, faults);
  ShowFaults(prompts_, faults);
  updateRange();
}

// The settings can change while the dialog is hidden, so the boxes are filled again on each
// showing.
void RangeDialog::showEvent(QShowEvent* event) {
  updateRange();
  QDialog::showEvent(event);
}

}  // namespace curvella
