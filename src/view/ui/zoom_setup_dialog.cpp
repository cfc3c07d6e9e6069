/*
 * Builds a dialog with two factor rows, each a text box with arrows beside it, and hands their
 * texts to ZoomSetupOk. The text boxes are what counts on OK: the arrows only write into them.
 * Faults are shown before the dialog decides whether to close.
 */
#include "view/ui/zoom_setup_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numbers.h"
#include "view/ui/value_up_down.h"

namespace curvella {

ZoomSetupDialog::ZoomSetupDialog(ViewState& view, Prompts& prompts, QWidget* parent)
    : QDialog(parent), view_(view), prompts_(prompts) {
  setObjectName("ZoomSetup");
  setWindowTitle("Zoom Setup");
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Zoom Setup", this);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);

  auto* grid = new QGridLayout;
  const ZoomSetupSettings defaults;
  const char* labels[] = {"ZoomIn Factor:", "ZoomOut Factor:"};
  for (int i = 0; i < 2; ++i) {
    text1_[i] = new QLineEdit(QString::fromStdString(defaults.factorText[i]), this);
    text1_[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    // The arrows hold whole numbers, so the cast drops any fraction: a text of 2.5 would start
    // them at 2.
    const int start = static_cast<int>(ReadLenient(defaults.factorText[i]));
    upDown1_[i] =
        new ValueUpDown(QStringLiteral("UpDown1(%1)").arg(i), ZoomFactorSpinMin, ZoomFactorSpinMax, start, this);
    // The link runs one way. After 7.5 is typed over a start of 2, the up arrow still counts from
    // 2 and writes 3.
    connect(upDown1_[i], &ValueUpDown::valueChanged, text1_[i],
            [edit = text1_[i]](int v) { edit->setText(QString::number(v)); });
    grid->addWidget(new QLabel(labels[i], this), i, 0);
    grid->addWidget(text1_[i], i, 1);
    grid->addWidget(upDown1_[i], i, 2);
  }
  layout->addLayout(grid);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &ZoomSetupDialog::Ok);
  layout->addWidget(ok);
}

void ZoomSetupDialog::Ok() {
  const ZoomSetupSettings fields{{text1_[0]->text().toStdString(), text1_[1]->text().toStdString()}};
  Faults faults;
  const bool ok = ZoomSetupOk(view_, fields, faults);
  ShowFaults(prompts_, faults);
  if (ok) accept();
}

// Ok calls accept only when both factors pass, so rejecting with a bad factor shows the fault and
// leaves the dialog open.
void ZoomSetupDialog::reject() { Ok(); }

}  // namespace curvella
