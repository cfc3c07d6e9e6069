/*
 * Keeps the widgets of a tabbed dialog in step with AxisSetupModel, which does the work behind
 * them. An edit calls a model method and then sync(), which rewrites the widgets from the axis
 * settings and the model's fields. Signal blockers keep those rewrites from setting off the
 * widgets' own handlers. The model draws on the preview's surface through a pointer and reports
 * back through two callbacks. The constructor must build the pages and buttons before its first
 * sync(), which uses their widgets.
 */
#include "view/ui/axis_setup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/colour_swatch.h"
#include "platform/surface_preview.h"

namespace curvella {

namespace {

constexpr int PreviewHeight = 200;

// sync() also runs while the user types, so a box that already shows the text is left alone;
// setText would move the cursor to the end.
void SetText(QLineEdit* edit, const std::string& text) {
  const QString q = QString::fromStdString(text);
  if (edit->text() == q) return;
  const QSignalBlocker block(edit);
  edit->setText(q);
}

// A text missing from the list is appended, so a size outside the standard choices can still be
// shown.
void SetComboText(QComboBox* combo, const std::string& text) {
  const QSignalBlocker block(combo);
  const QString q = QString::fromStdString(text);
  int index = combo->findText(q);
  if (index < 0) {
    combo->addItem(q);
    index = combo->count() - 1;
  }
  combo->setCurrentIndex(index);
}

}  // namespace

AxisSetupDialog::AxisSetupDialog(ViewSlice v, Prompts& prompts, QWidget* parent)
    : QDialog(parent), v_(v), prompts_(prompts), model_(v) {
  setObjectName(QStringLiteral("AxisSet"));
  setWindowTitle(QStringLiteral("Axis Setup"));
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Axis Setup"), this);
  title->setObjectName(QStringLiteral("TitleLabel"));
  layout->addWidget(title);

  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("TabStrip1"));
  frames_ = new QStackedWidget(this);
  const char* const divLabels[] = {"All Divs", "X Divs", "Y Divs", "Z Divs"};
  const char* const unitLabels[] = {"All Units", "X Unit", "Y Unit", "Z Unit"};
  // The order must match AxisSetupTab, as the tab index is cast to it.
  QWidget* pages[] = {buildCenterPage(), buildDivPage(0, "Specify the number of divisions:", divLabels),
                      buildDivPage(4, "Specify the units per division:", unitLabels), buildRangePage(),
                      buildAppearPage()};
  const char* captions[] = {"Center", "Div", "Unit", "Range", "Appear"};
  for (int i = 0; i < 5; ++i) {
    tabs_->addTab(QLatin1String(captions[i]));
    pages[i]->setObjectName(QStringLiteral("Frame1(%1)").arg(i));
    frames_->addWidget(pages[i]);
  }
  // Connected after the tabs are added, because adding the first one emits currentChanged.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
    model_.SelectTab(static_cast<AxisSetupTab>(i));
    frames_->setCurrentIndex(i);
  });
  layout->addWidget(tabs_);
  layout->addWidget(frames_);

  preview_ = new SurfacePreview(QStringLiteral("Preview"), QSize(280, PreviewHeight), this);
  layout->addWidget(preview_, 0, Qt::AlignHCenter);
  layout->addWidget(buildButtons());

  // The surface and callbacks are in place before Load(), so that anything it draws or reports has
  // somewhere to go.
  model_.preview = &preview_->surface();
  model_.previewDrawn = [this] { preview_->refresh(); };
  model_.redrawBothAreas = [this] { emit axesChanged(); };
  model_.Load();
  sync();
}

void AxisSetupDialog::sync() {
  const AxisSettings& a = v_.axis;
  const auto& f = model_.fields();
  for (int i = 0; i < 8; ++i) {
    SetText(div_[i], a.scaleText[i]);
    const QSignalBlocker block(sliders_[i]);
    sliders_[i]->setValue(f.slider[i]);
    // X, Y, Z fields follow "All" while the same-value box is ticked.
    const bool own = i == 0 || i == 4 || !(i < 4 ? a.sameDivisions : a.sameUnits);
    // With sameDivisions set, i = 2 gives own = false and the Y row is greyed; i = 0 and i = 4 are
    // the "All" rows and stay enabled.
    for (QWidget* w :
         {static_cast<QWidget*>(div_[i]), static_cast<QWidget*>(sliders_[i]), static_cast<QWidget*>(divLabels_[i])})
      w->setEnabled(own);
  }
  SetText(centre_[0], a.centerX);
  SetText(centre_[1], a.centerY);
  SetText(centre_[2], a.centerZ);
  for (int i = 0; i < 6; ++i) SetText(range_[i], a.rangeText[i]);
  centerLabel_->setText(QString::fromStdString(model_.CenterLabelText()));
  for (const auto& [box, check] : checks_) {
    const QSignalBlocker block(check);
    check->setChecked(model_.Check(box));
  }
  for (int k = 0; k < 4; ++k) colours_[k]->setColour(a.colour[k]);
  for (int k = 0; k < 3; ++k) SetComboText(sizes_[k], a.sizeText[k]);
  for (const auto& [radio, choice] : options_) {
    const QSignalBlocker block(radio);
    radio->setChecked(f.*(choice.first) == choice.second);
  }
  for (int k = 0; k < 2; ++k) {
    const QSignalBlocker block(previewMode_[k]);
    previewMode_[k]->setChecked(f.preview3D == (k == 1));
  }
  // With the tab bar blocked its handler does not run, so the page is switched here as well.
  const QSignalBlocker block(tabs_);
  tabs_->setCurrentIndex(static_cast<int>(f.tab));
  frames_->setCurrentIndex(static_cast<int>(f.tab));
}

void AxisSetupDialog::InitForMode3D() {
  model_.InitForMode3D();
  sync();
}

bool AxisSetupDialog::RunOk() {
  Faults faults;
  const bool ok = model_.Ok(faults);
  ShowFaults(prompts_, faults);
  sync();
  return ok;
}

void AxisSetupDialog::LoadCurrentAtt() {
  model_.LoadCurrentAtt();
  sync();
}

// The width follows the area's aspect ratio less 0.1 at the fixed height: 800 x 600 gives 1.233 *
// 200, cut to 246, while 300 x 1000 gives 40, raised to 50. A height of zero or less is ignored,
// which also avoids a division by zero.
void AxisSetupDialog::ResizePreview(QSize drawArea) {
  if (drawArea.height() <= 0) return;
  const double aspect = static_cast<double>(drawArea.width()) / drawArea.height() - 0.1;
  const int width = std::max(50, static_cast<int>(aspect * PreviewHeight));
  preview_->setSurfaceSize(QSize(width, PreviewHeight));
  model_.preview = &preview_->surface();
  model_.RefreshAxisPreview(true);
  adjustSize();
}

void AxisSetupDialog::accept() {
  Faults faults;
  const bool ok = model_.Ok(faults);
  ShowFaults(prompts_, faults);
  if (!ok) return;
  sync();
  QDialog::accept();
}

void AxisSetupDialog::reject() {
  model_.Cancel();
  sync();
  // The dialog is hidden and used again, so the focus is put back on OK for the next opening.
  ok_->setFocus();
  QDialog::reject();
}

void AxisSetupDialog::chooseColour(int k) {
  if (!choosers_.colour) return;
  if (const auto c = choosers_.colour(v_.axis.colour[k], this)) model_.SetAxisColor(k, *c);
  sync();
}

void AxisSetupDialog::chooseFont() {
  if (!choosers_.font) return;
  if (const auto font = choosers_.font(v_.axis.font, this)) model_.SetAxisFont(*font);
  sync();
}

void AxisSetupDialog::showEvent(QShowEvent* event) {
  model_.setVisible(true);
  model_.RefreshAxisPreview(true);
  QDialog::showEvent(event);
}

void AxisSetupDialog::hideEvent(QHideEvent* event) {
  model_.setVisible(false);
  QDialog::hideEvent(event);
}

// Selecting waits for the event loop, because the mouse press that gave the focus would otherwise
// clear the selection. The edit is the timer's context, so nothing runs if it is destroyed first.
bool AxisSetupDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  return QDialog::eventFilter(watched, event);
}

}  // namespace curvella
