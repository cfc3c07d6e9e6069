/*
 * Lets the user edit the settings of a slider as text and hands them out only once they are valid.
 * setSettings fills the fields, OK runs Confirm, and Confirm has Read turn the fields back into
 * settings. If that fails a message appears and the dialog stays open; otherwise the result is
 * stored for settings() and the dialog closes.
 */
#include "app/window/sliders/slider_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "base/fault.h"
#include "base/numbers.h"
#include "document/number_slider.h"

namespace curvella {

namespace {

QLineEdit* Field(const char* name, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  return field;
}

}  // namespace

SliderDialog::SliderDialog(Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      prompts_(prompts),
      min_(Field("SliderMin", this)),
      max_(Field("SliderMax", this)),
      step_(Field("SliderStep", this)),
      speed_(Field("SliderSpeed", this)),
      ends_(new QComboBox(this)) {
  setObjectName("SliderDialog");
  setWindowTitle(SliderDialogTitle);
  ends_->setObjectName("SliderEnds");
  // The order must match the values of SliderEnds, since setSettings and Read cast between the
  // index and the enum: "Once" is index 2.
  ends_->addItems({"Loop", "Back and forth", "Once"});
  auto* form = new QFormLayout(this);
  form->addRow("Minimum:", min_);
  form->addRow("Maximum:", max_);
  form->addRow("Step:", step_);
  form->addRow("Speed (steps per second):", speed_);
  form->addRow("At the ends:", ends_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("SliderOK");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("SliderCancel");
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &SliderDialog::Confirm);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void SliderDialog::setSettings(const SliderSettings& s) {
  min_->setText(QString::fromStdString(ValueText(s.min)));
  max_->setText(QString::fromStdString(ValueText(s.max)));
  step_->setText(QString::fromStdString(ValueText(s.step)));
  speed_->setText(QString::fromStdString(ValueText(s.speed)));
  ends_->setCurrentIndex(static_cast<int>(s.ends));
  // Until OK succeeds, settings() returns the values the dialog was filled with.
  accepted_ = s;
}

// Gives no value when a field does not read as a number or when the numbers do not work together,
// so the caller needs just one test.
std::optional<SliderSettings> SliderDialog::Read() const {
  const auto read = [](const QLineEdit* field) { return ReadStrict(field->text().toStdString()); };
  const auto min = read(min_), max = read(max_), step = read(step_), speed = read(speed_);
  if (!min || !max || !step || !speed) return std::nullopt;
  const SliderSettings s{*min, *max, *step, *speed, static_cast<SliderEnds>(ends_->currentIndex())};
  if (!SettingsUsable(s)) return std::nullopt;
  return s;
}

void SliderDialog::Confirm() {
  const auto s = Read();
  if (!s) {
    ShowInvalidEntry(prompts_, BadSliderSettingsText);
    return;
  }
  // Stored before accept(), because accept() emits the accepted signal and its receiver may read
  // settings() straight away.
  accepted_ = *s;
  accept();
}

}  // namespace curvella
