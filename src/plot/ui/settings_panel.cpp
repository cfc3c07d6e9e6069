/*
 * Shows the selected slot's style and stores changes at once instead of waiting for an OK. The
 * slider, buttons, lists and colour boxes follow one path: tell the model, sync() the widgets from
 * its fields, then emit settingsChanged(). Typed quality text is stored only when the field loses
 * the focus, and the scan boxes emit scanOptionsChanged() instead. The scan options live in a
 * CalculationModes object held by reference, so after a change made elsewhere a call to
 * syncScanOptions() is enough.
 */
#include "plot/ui/settings_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/colour_swatch.h"
#include "plot/ui/style_pictures.h"

namespace curvella {

SettingsPanel::SettingsPanel(const PlotSlice& p, Prompts& prompts, QWidget* parent)
    : QFrame(parent), modes_(p.modes), model_(p, prompts) {
  setObjectName(QStringLiteral("SettingFrame"));
  setFrameShape(QFrame::StyledPanel);
  buildControls();
  model_.marksChanged = [this](int slot, const ColourMarks& m) {
    emit colourMarksChanged(slot, m.solid, m.colour1, m.colour2);
  };
  // The callback uses quality_, so it is set only after buildControls() has created the field.
  model_.focusQualityText = [this] { quality_->setFocus(); };
  sync();
}

void SettingsPanel::buildControls() {
  auto* grid = new QGridLayout(this);
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("SettingLabel"));
  grid->addWidget(label_, 0, 0, 1, 4);

  quality_ = new QLineEdit(this);
  quality_->setObjectName(QStringLiteral("QualityText"));
  quality_->setMaximumWidth(50);
  quality_->installEventFilter(this);
  // Only the slider follows while the user types; the full sync() and the store wait until the
  // field loses the focus.
  connect(quality_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.QualityTextChanged(text.toStdString());
    const QSignalBlocker block(slider_);
    slider_->setValue(model_.fields().QualitySlider);
  });
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QStringLiteral("QualitySlider"));
  slider_->setTickPosition(QSlider::TicksBelow);
  // sliderReleased comes once at the end of a drag, so the slots are not rewritten at each step of
  // it.
  connect(slider_, &QSlider::sliderReleased, this, [this] {
    model_.QualitySliderReleased(slider_->value());
    sync();
    emit settingsChanged();
  });
  grid->addWidget(quality_, 1, 0);
  grid->addWidget(slider_, 1, 1, 1, 3);

  const char* tips[] = {"Wire Frame", "Render Fast", "Render Nice"};
  for (int k = 0; k < 3; ++k) {
    auto* b = new QPushButton(QString::number(k + 1), this);
    b->setObjectName(QStringLiteral("QualityCommand(%1)").arg(k));
    b->setToolTip(QLatin1String(tips[k]));
    b->setMaximumWidth(28);
    connect(b, &QPushButton::clicked, this, [this, k] {
      model_.QualityCommand(static_cast<DrawPreset>(k));
      sync();
      emit settingsChanged();
    });
    grid->addWidget(b, 2, k);
  }

  for (int k = 0; k < 2; ++k) {
    boxes_[k] = new ColourSwatch(QStringLiteral("ColorBox(%1)").arg(k), this);
    connect(boxes_[k], &ColourSwatch::clicked, this, [this, k] { chooseColour(k); });
    grid->addWidget(boxes_[k], 3, k);
  }
  colorCombo_ = new QComboBox(this);
  colorCombo_->setObjectName(QStringLiteral("ColorCombo"));
  FillSchemeCombo(colorCombo_);
  connect(colorCombo_, &QComboBox::activated, this, [this](int index) {
    model_.ColorComboClicked(index + 1);
    sync();
    emit settingsChanged();
  });
  grid->addWidget(colorCombo_, 3, 2, 1, 2);

  lineCombo_ = new QComboBox(this);
  lineCombo_->setObjectName(QStringLiteral("LineCombo"));
  FillLineCombo(lineCombo_);
  connect(lineCombo_, &QComboBox::activated, this, [this](int index) {
    model_.LineComboClicked(index + 1);
    sync();
    emit settingsChanged();
  });
  drawCombo_ = new QComboBox(this);
  drawCombo_->setObjectName(QStringLiteral("DrawCombo"));
  connect(drawCombo_, &QComboBox::activated, this, [this](int index) {
    // Draw modes count from 0, so the index goes out as it is, unlike the colour and line lists,
    // which send index + 1.
    model_.DrawComboClicked(index);
    sync();
    emit settingsChanged();
  });
  grid->addWidget(lineCombo_, 4, 0, 1, 2);
  grid->addWidget(drawCombo_, 4, 2, 1, 2);

  const char* texts[] = {"Horizontally", "Vertically"};
  const char* checkTips[] = {"Draw complete from left to right", "Draw complete from bottom to top"};
  for (int k = 0; k < 2; ++k) {
    complexity_[k] = new QCheckBox(QLatin1String(texts[k]), this);
    complexity_[k]->setObjectName(QStringLiteral("ComplexityCheck(%1)").arg(k));
    complexity_[k]->setToolTip(QLatin1String(checkTips[k]));
    connect(complexity_[k], &QCheckBox::clicked, this, [this] {
      // A click on either box sends the state of both, as the model takes the pair in one call.
      model_.ComplexityCheckClicked(complexity_[0]->isChecked(), complexity_[1]->isChecked());
      emit scanOptionsChanged();
    });
    grid->addWidget(complexity_[k], 5, 2 * k, 1, 2);
  }
}

void SettingsPanel::sync() {
  const auto& f = model_.fields();
  label_->setText(QString::fromStdString(f.SettingLabel));
  if (quality_->text().toStdString() != f.QualityText) quality_->setText(QString::fromStdString(f.QualityText));
  {
    const QSignalBlocker block(slider_);
    slider_->setRange(f.QualitySliderMin, f.QualitySliderMax);
    slider_->setTickInterval(f.QualitySliderTick);
    slider_->setValue(f.QualitySlider);
  }
  for (int k = 0; k < 2; ++k) boxes_[k]->setColour(f.ColorBox[k]);
  boxes_[1]->setCrossed(f.SecondBoxCrossed);
  const QSignalBlocker b1(colorCombo_), b2(lineCombo_), b3(drawCombo_);
  colorCombo_->setCurrentIndex(f.ColorCombo - 1);
  lineCombo_->setCurrentIndex(f.LineCombo - 1);
  // The list holds "Points" and "Lines", plus the two surface modes in 3D.
  while (drawCombo_->count() > f.DrawComboCount) drawCombo_->removeItem(drawCombo_->count() - 1);
  // The count is the index of the next missing name: going from 2 to 4 entries adds names 2 and 3.
  // Both loops work at the end of the list, so the first entries keep their indices.
  while (drawCombo_->count() < f.DrawComboCount) {
    const std::string_view name = DrawModePanelNames[drawCombo_->count()];
    drawCombo_->addItem(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
  }
  // The selection waits until the list has its length: an index past the end would leave nothing
  // selected.
  drawCombo_->setCurrentIndex(f.DrawCombo);
  syncScanOptions();
}

void SettingsPanel::syncScanOptions() {
  // Read from the shared modes, not from the model's fields, so a change made elsewhere shows
  // without reloading the slot.
  const bool values[] = {modes_.ScanHorizontally, modes_.ScanVertically};
  for (int k = 0; k < 2; ++k) {
    const QSignalBlocker block(complexity_[k]);
    complexity_[k]->setChecked(values[k]);
  }
}

void SettingsPanel::UpdateSettingFrame() {
  model_.UpdateSettingFrame();
  sync();
}

bool SettingsPanel::SaveSettingFrame() {
  const bool ok = model_.SaveSettingFrame();
  // Runs after a failed save too, so the widgets show what the model holds; settingsChanged() is
  // sent only for a successful one.
  sync();
  if (ok) emit settingsChanged();
  return ok;
}

void SettingsPanel::chooseColour(int k) {
  if (!choosers_.colour) return;
  const auto chosen = choosers_.colour(model_.fields().ColorBox[k], this);
  if (!chosen) return;
  model_.ColorBoxClicked(k, *chosen);
  sync();
  emit settingsChanged();
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event) {
  // QualityChanged() keeps a mere visit to the field from storing anything. The event is passed on
  // in either case, so the line edit still handles its own loss of focus.
  if (watched == quality_ && event->type() == QEvent::FocusOut && model_.QualityChanged()) SaveSettingFrame();
  return QFrame::eventFilter(watched, event);
}

}  // namespace curvella
