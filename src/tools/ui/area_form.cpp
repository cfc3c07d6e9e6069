/*
 * Lets the user edit the area tool's options in a small dialog. The widgets and the AreaOptions
 * held by reference are kept in step by showOptions, which fills the widgets, and drawArea, which
 * reads them back before asking for the area. Opening and cancelling both go through
 * AreaFormCancel, so edits that were not accepted give way to the saved copy.
 */
#include "tools/ui/area_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "base/fault.h"
#include "platform/code_page.h"
#include "tools/area_tool.h"
#include "tools/tool_state.h"

namespace curvella {

AreaForm::AreaForm(AreaOptions& options, Prompts& prompts, QWidget* parent)
    : QDialog(parent), options_(options), prompts_(prompts) {
  setObjectName(QStringLiteral("AreaForm"));
  setWindowTitle(QStringLiteral("Area Options"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* grid = new QGridLayout(this);
  const char* captions[2] = {"Each Division =", "Total Divisions = "};
  const char* units[2] = {"units", "divisions"};
  for (int i = 0; i < 2; ++i) {
    option_[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
    option_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    text_[i] = new QLineEdit(this);
    text_[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    grid->addWidget(option_[i], i, 0);
    grid->addWidget(text_[i], i, 1);
    grid->addWidget(new QLabel(QString::fromLatin1(units[i]), this), i, 2);
  }
  redraw_ = new QCheckBox(QStringLiteral("Redraw graph before drawing area"), this);
  redraw_->setObjectName(QStringLiteral("RedrawCheck"));
  grid->addWidget(redraw_, 2, 0, 1, 3);
  auto* draw = new QPushButton(QStringLiteral("Draw Area"), this);
  draw->setObjectName(QStringLiteral("Command1"));
  draw->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("Command2"));
  grid->addWidget(draw, 3, 1);
  grid->addWidget(cancel, 3, 2);
  connect(draw, &QPushButton::clicked, this, &AreaForm::drawArea);
  connect(cancel, &QPushButton::clicked, this, &AreaForm::reject);

  AreaFormCancel(options_);  // load: the saved copy
  showOptions();
}

void AreaForm::showOptions() {
  const AreaOptions& o = options_;
  option_[0]->setChecked(o.EachDivision);
  option_[1]->setChecked(!o.EachDivision);
  text_[0]->setText(FromCodePage(o.Width));
  text_[1]->setText(FromCodePage(o.Divisions));
  redraw_->setChecked(o.RedrawGraph);
}

void AreaForm::drawArea() {
  tag_ = QStringLiteral("OK");
  AreaOptions& o = options_;
  // Radio buttons with one parent exclude each other, so the first one's state settles both.
  o.EachDivision = option_[0]->isChecked();
  o.Width = ToCodePage(text_[0]->text());
  o.Divisions = ToCodePage(text_[1]->text());
  o.RedrawGraph = redraw_->isChecked();
  Faults faults;
  // The typed texts are already in the options here; a refusal shows its faults and leaves the
  // dialog open for correction.
  const bool drawn = AreaFormDrawArea(o, faults);
  ShowFaults(prompts_, faults);
  if (drawn) accept();
}

// Escape arrives here too, as QDialog sends that key to reject. The widgets are refilled from the
// restored options so that a dialog shown again starts from them.
void AreaForm::reject() {
  tag_ = QStringLiteral("CANCEL");
  AreaFormCancel(options_);
  showOptions();
  QDialog::reject();
}

}  // namespace curvella
