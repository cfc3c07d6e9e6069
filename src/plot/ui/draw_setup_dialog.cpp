/*
 * Edits one slot's style through a model that holds the values. A user action goes to the model,
 * then sync() copies the model's fields back into the widgets, so they need not keep each other in
 * step. The constructor builds the frames, loads the model and syncs once; LoadDrawAtt() reloads
 * it before the dialog is shown. The dialog ends in accept(), which closes only if the model
 * stored the style, or in reject(), which cancels the model first.
 */
#include "plot/ui/draw_setup_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

#include "platform/colour_swatch.h"
#include "platform/up_down.h"
#include "plot/settings/style_schemes.h"
#include "plot/ui/style_pictures.h"

namespace curvella {

namespace {

// The name is filled in first and the number second, so Indexed("ModeOption", 1) gives
// ModeOption(1).
QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

QRadioButton* Radio(QWidget* parent, const QString& name, const QString& text) {
  auto* r = new QRadioButton(text, parent);
  r->setObjectName(name);
  return r;
}

// Qt ignores setChecked(false) on the checked button of an exclusive group; the old choice is
// cleared when its successor is set to true. The loops in sync() therefore end right in whichever
// order they reach the two buttons.
void SetChecked(QRadioButton* radio, bool on) {
  const QSignalBlocker block(radio);
  radio->setChecked(on);
}

}  // namespace

DrawSetupDialog::DrawSetupDialog(const PlotSlice& p, Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), model_(p) {
  setObjectName(QStringLiteral("DrawSetup"));
  setWindowTitle(QStringLiteral("Draw Setup"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(buildModeFrame(), 0, 0);
  grid->addWidget(buildResolutionFrame(), 0, 1);
  grid->addWidget(buildDrawFrame(), 1, 0, 1, 2);
  grid->addWidget(buildColorFrame(), 2, 0, 1, 2);
  grid->addWidget(buildPresetFrame(), 3, 0, 1, 2);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  // With auto-default off, Enter does not press Cancel while it has the focus; it goes to OK, the
  // default button.
  cancel->setAutoDefault(false);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  // Escape and the window's close button also end in reject(), so the model hears of those
  // cancellations too.
  connect(cancel, &QPushButton::clicked, this, &DrawSetupDialog::reject);
  connect(ok, &QPushButton::clicked, this, &DrawSetupDialog::accept);
  grid->addWidget(cancel, 4, 0);
  grid->addWidget(ok, 4, 1);
  model_.panelRefresh = [this] { emit settingsChanged(); };
  // sync() dereferences the controls of all the frames, so it can run only after they are built.
  model_.Load();
  sync();
}

QWidget* DrawSetupDialog::buildModeFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Mode"), this);
  auto* layout = new QHBoxLayout(frame);
  const char* texts[] = {"2D", "3D"};
  for (int k = 0; k < 2; ++k) {
    mode_[k] = Radio(frame, Indexed("ModeOption", k), QLatin1String(texts[k]));
    // clicked comes from the user and not from setChecked(), so sync() can set the buttons from
    // within this handler without starting it again.
    connect(mode_[k], &QRadioButton::clicked, this, [this, k] {
      model_.ModeClicked(k == 1);
      sync();
    });
    layout->addWidget(mode_[k]);
  }
  return frame;
}

QWidget* DrawSetupDialog::buildResolutionFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Resolution"), this);
  auto* layout = new QHBoxLayout(frame);
  quality_ = new QLineEdit(frame);
  quality_->setObjectName(QStringLiteral("QualityText"));
  quality_->setMaximumWidth(60);
  connect(quality_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.QualityTextChanged(text.toStdString());
    sync();
  });
  auto* upDown = new UpDown(QStringLiteral("QualityUpDown"), frame);
  connect(upDown, &UpDown::stepped, this, [this](int delta) {
    // Steps start from the model's slider value, not the widget's, and stop at the ends of the
    // range: at QualitySliderMax a delta of 1 gives QualitySliderMax again.
    model_.QualitySliderChanged(std::clamp(model_.fields().QualitySlider + delta, DrawSetupModel::QualitySliderMin,
                                           model_.fields().QualitySliderMax));
    sync();
  });
  slider_ = new QSlider(Qt::Horizontal, frame);
  slider_->setObjectName(QStringLiteral("QualitySlider"));
  connect(slider_, &QSlider::valueChanged, this, [this](int v) {
    model_.QualitySliderChanged(v);
    sync();
  });
  layout->addWidget(quality_);
  layout->addWidget(upDown);
  layout->addWidget(slider_);
  layout->addWidget(new QLabel(QStringLiteral("pixels"), frame));
  return frame;
}

QWidget* DrawSetupDialog::buildDrawFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Draw"), this);
  auto* grid = new QGridLayout(frame);
  for (int m = 0; m < 4; ++m) {
    const std::string_view name = DrawModeSetupNames[m];
    drawModes_[m] =
        Radio(frame, Indexed("DrawModes", m), QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    connect(drawModes_[m], &QRadioButton::clicked, this, [this, m] {
      model_.DrawModeClicked(m);
      sync();
    });
    grid->addWidget(drawModes_[m], m, 0);
    pictures_[m] = new QLabel(frame);
    pictures_[m]->setObjectName(Indexed("DrawPicture", m));
    pictures_[m]->setPixmap(DrawModePicture(m));
    // The four pictures share one cell spanning the four rows; sync() leaves only the current
    // mode's visible.
    grid->addWidget(pictures_[m], 0, 1, 4, 1);
  }
  lineCombo_ = new QComboBox(frame);
  lineCombo_->setObjectName(QStringLiteral("LineCombo"));
  FillLineCombo(lineCombo_);
  connect(lineCombo_, &QComboBox::activated, this, [this](int index) {
    // The model counts line widths from 1 and the list from 0: the entry at index 2 reads "3" and
    // is sent as 3.
    model_.LineComboChanged(index + 1);
    sync();
  });
  grid->addWidget(lineCombo_, 4, 0);
  return frame;
}

QWidget* DrawSetupDialog::buildColorFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Color"), this);
  auto* grid = new QGridLayout(frame);
  colourOption_[0] = Radio(frame, QStringLiteral("SolidOption"), QStringLiteral("Solid"));
  colourOption_[1] = Radio(frame, QStringLiteral("GradualOption"), QStringLiteral("Gradual"));
  // Sharing the frame would make the colour and the axis one choice.
  auto* colourGroup = new QButtonGroup(frame);
  for (QRadioButton* r : colourOption_) colourGroup->addButton(r);
  connect(colourOption_[0], &QRadioButton::clicked, this, [this] {
    model_.SolidClicked();
    sync();
  });
  connect(colourOption_[1], &QRadioButton::clicked, this, [this] {
    model_.GradualClicked();
    sync();
  });
  grid->addWidget(colourOption_[0], 0, 0);
  grid->addWidget(colourOption_[1], 1, 0);
  for (int k = 0; k < 2; ++k) {
    boxes_[k] = new ColourSwatch(Indexed("ColorBox", k), frame);
    connect(boxes_[k], &ColourSwatch::clicked, this, [this, k] { chooseColour(k); });
    grid->addWidget(boxes_[k], k, 1);
  }
  colorCombo_ = new QComboBox(frame);
  colorCombo_->setObjectName(QStringLiteral("ColorCombo"));
  FillSchemeCombo(colorCombo_);
  connect(colorCombo_, &QComboBox::activated, this, [this](int index) {
    model_.ColorComboChanged(index + 1);
    sync();
  });
  grid->addWidget(colorCombo_, 0, 2);
  const char* axes[] = {"X", "Y", "Z"};
  auto* axisRow = new QHBoxLayout;
  auto* axisGroup = new QButtonGroup(frame);
  for (int a = 0; a < 3; ++a) {
    axis_[a] = Radio(frame, Indexed("AxisOption", a), QLatin1String(axes[a]));
    axisGroup->addButton(axis_[a]);
    connect(axis_[a], &QRadioButton::clicked, this, [this, a] {
      model_.GradAxisClicked(a);
      sync();
    });
    axisRow->addWidget(axis_[a]);
  }
  grid->addLayout(axisRow, 1, 2);
  return frame;
}

QWidget* DrawSetupDialog::buildPresetFrame() {
  auto* frame = new QGroupBox(QStringLiteral("Preset Settings"), this);
  auto* layout = new QHBoxLayout(frame);
  for (int k = 0; k < 3; ++k) {
    const std::string_view name = DrawPresetNames[k];
    auto* b = new QPushButton(QString::fromLatin1(name.data(), static_cast<int>(name.size())), frame);
    b->setObjectName(Indexed("PresetButton", k));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, k] {
      // k serves both as index into DrawPresetNames and as enum value, so the names and DrawPreset
      // must keep the same order.
      model_.ApplyPreset(static_cast<DrawPreset>(k));
      sync();
    });
    layout->addWidget(b);
  }
  return frame;
}

void DrawSetupDialog::sync() {
  const auto& f = model_.fields();
  for (int k = 0; k < 2; ++k) SetChecked(mode_[k], f.Mode3D == (k == 1));
  // setText() moves the cursor to the end, so equal text is not written again; typing in the
  // middle of the number would otherwise lose its place.
  if (quality_->text().toStdString() != f.QualityText) quality_->setText(QString::fromStdString(f.QualityText));
  {
    // Shrinking the range can clamp the old value, and setValue() can change it; either would call
    // QualitySliderChanged() as if the user had moved the slider.
    const QSignalBlocker block(slider_);
    // The range comes first, because setValue() clamps to the range in force: a value of 300 set
    // while the maximum is still 200 would end as 200.
    slider_->setRange(DrawSetupModel::QualitySliderMin, f.QualitySliderMax);
    slider_->setValue(f.QualitySlider);
  }
  for (int m = 0; m < 4; ++m) {
    SetChecked(drawModes_[m], f.DrawModes == m);
    pictures_[m]->setVisible(f.DrawModes == m);
  }
  drawModes_[DrawPolygons]->setEnabled(f.SurfaceChoices);
  drawModes_[DrawPolyLine]->setEnabled(f.SurfaceChoices);
  axis_[2]->setEnabled(f.SurfaceChoices);
  for (int a = 0; a < 3; ++a) SetChecked(axis_[a], f.GradAxis == a);
  const QSignalBlocker b1(lineCombo_), b2(colorCombo_);
  lineCombo_->setCurrentIndex(f.LineCombo - 1);
  colorCombo_->setCurrentIndex(f.ColorCombo - 1);
  SetChecked(colourOption_[0], f.Solid);
  SetChecked(colourOption_[1], !f.Solid);
  for (int k = 0; k < 2; ++k) boxes_[k]->setColour(f.ColorBox[k]);
  boxes_[1]->setCrossed(f.SecondBoxCrossed);
  boxes_[1]->setEnabled(!f.SecondBoxCrossed);
}

void DrawSetupDialog::LoadDrawAtt() {
  model_.LoadDrawAtt();
  sync();
}

void DrawSetupDialog::chooseColour(int k) {
  if (!choosers_.colour) return;
  // A chooser that returns no colour leaves the model as it was.
  if (const auto c = choosers_.colour(model_.fields().ColorBox[k], this)) model_.ColorBoxClicked(k, *c);
  sync();
}

void DrawSetupDialog::showEvent(QShowEvent* event) {
  model_.setVisible(true);
  QDialog::showEvent(event);
}

void DrawSetupDialog::accept() {
  Faults faults;
  // Faults are shown whether or not the style was stored. If it was not, the dialog stays open for
  // another try.
  const bool stored = model_.Ok(faults);
  ShowFaults(prompts_, faults);
  if (!stored) return;
  QDialog::accept();
}

void DrawSetupDialog::reject() {
  // The model cancels before QDialog emits rejected and finished, so their receivers run after the
  // cancellation.
  model_.Cancel();
  QDialog::reject();
}

}  // namespace curvella
