/*
 * Builds the calculation dialog and keeps its widgets in step with the model and the shared modes.
 * Clicks go to model_, and after a choice sync() reads the state back into the radio buttons, scan
 * boxes, worker count and description. These refreshes block the written widget's signals, so a
 * value set by code does not come back as a user edit. Scan changes are also announced by signal.
 */
#include "plot/ui/calculation_setup_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <vector>

namespace curvella {

// The "2D Mode" and "3D Mode" frames side by side in the grid's first row.
void CalculationSetupDialog::addModeFrames(QGridLayout* grid) {
  struct Choice {
    const char* text;
    CalcOption option;
  };
  // Reliable draws 2D curves only, so the 3D frame keeps three options.
  const std::vector<Choice> frames[] = {
      {{"Automatic", CalcOption::Automatic2D},
       {"Simple", CalcOption::Simple2D},
       {"Advanced", CalcOption::Advanced2D},
       {"Reliable", CalcOption::Reliable2D}},
      {{"Automatic", CalcOption::Automatic3D}, {"Simple", CalcOption::Simple3D}, {"Advanced", CalcOption::Advanced3D}},
  };
  for (int d = 0; d < 2; ++d) {
    // Radio buttons with the same parent exclude each other, so a frame per dimension lets 2D and
    // 3D each keep a choice.
    auto* frame = new QGroupBox(QLatin1String(d == 0 ? "2D Mode" : "3D Mode"), this);
    auto* layout = new QVBoxLayout(frame);
    for (int k = 0; k < static_cast<int>(frames[d].size()); ++k) {
      auto* radio = new QRadioButton(QLatin1String(frames[d][k].text), frame);
      // Numbered within the frame: the third 2D option is Option2D(2).
      radio->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(d == 0 ? "Option2D" : "Option3D")).arg(k));
      const CalcOption option = frames[d][k].option;
      // eventFilter() finds a hovered button's option here, and sync() walks the same map to set
      // the checks.
      options_[radio] = option;
      radio->installEventFilter(this);
      connect(radio, &QRadioButton::clicked, this, [this, option] {
        model_.Click(option);
        sync();
      });
      layout->addWidget(radio);
    }
    // The shorter frame keeps its options at the top, level with the other's.
    layout->addStretch();
    grid->addWidget(frame, 0, d);
  }
}

// The modes are kept by reference and must outlive the dialog.
CalculationSetupDialog::CalculationSetupDialog(CalculationModes& modes, QWidget* parent)
    : QDialog(parent), modes_(modes), model_(modes) {
  setObjectName(QStringLiteral("CalculationSetup"));
  setWindowTitle(QStringLiteral("Calculation Setup"));
  auto* grid = new QGridLayout(this);
  addModeFrames(grid);
  const char* scanTexts[] = {"Draw Horizontally", "Draw Vertically"};
  const char* scanTips[] = {"Draw From Top", "Draw From Bottom"};
  const char* scanNames[] = {"DrawHorizontally", "DrawVertically"};
  for (int k = 0; k < 2; ++k) {
    scans_[k] = new QCheckBox(QLatin1String(scanTexts[k]), this);
    scans_[k]->setObjectName(QLatin1String(scanNames[k]));
    scans_[k]->setToolTip(QLatin1String(scanTips[k]));
    connect(scans_[k], &QCheckBox::clicked, this, [this] {
      model_.ScanClicked(scans_[0]->isChecked(), scans_[1]->isChecked());
      emit scanOptionsChanged();
    });
    grid->addWidget(scans_[k], 1 + k, 0);
  }
  auto* workersLabel = new QLabel(QStringLiteral("Worker threads"), this);
  workers_ = new QSpinBox(this);
  workers_->setObjectName(QStringLiteral("workerThreads"));
  workers_->setRange(1, MaxWorkers);
  workers_->setToolTip(QStringLiteral("Threads that search the roots of implicit equations"));
  workersLabel->setBuddy(workers_);
  // Connected after setRange(), which lifts the spin box's initial 0 to 1; connected earlier, that
  // change would reach the model as an edit.
  connect(workers_, &QSpinBox::valueChanged, this, [this](int count) { model_.WorkersChanged(count); });
  auto* workersRow = new QHBoxLayout;
  workersRow->addWidget(workersLabel);
  workersRow->addWidget(workers_);
  workersRow->addStretch();
  // Spans rows 1 and 2 beside the two scan boxes, so the description starts in row 3.
  grid->addLayout(workersRow, 1, 1, 2, 1);
  auto* frame = new QGroupBox(QStringLiteral("Description"), this);
  auto* frameLayout = new QVBoxLayout(frame);
  description_ = new QLabel(frame);
  description_->setObjectName(QStringLiteral("DescriptionLabel"));
  description_->setWordWrap(true);
  description_->setMinimumSize(300, 90);
  description_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  frameLayout->addWidget(description_);
  grid->addWidget(frame, 3, 0, 1, 2);

  auto* row = new QHBoxLayout;
  // Appends to the row, so the order of the calls is the order on screen: Help, Default, OK.
  const auto button = [&](const char* name, const char* text) {
    auto* b = new QPushButton(QLatin1String(text), this);
    b->setObjectName(QLatin1String(name));
    row->addWidget(b);
    return b;
  };
  connect(button("HelpButton", "Help"), &QPushButton::clicked, this,
          [this] { emit helpRequested(QStringLiteral("Calculations")); });
  connect(button("DefaultButton", "Default"), &QPushButton::clicked, this, [this] {
    model_.Default();
    sync();
    // Sent whether or not the defaults changed a scan option.
    emit scanOptionsChanged();
  });
  QPushButton* ok = button("OKButton", "OK");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    model_.Ok();
    sync();
    accept();
  });
  grid->addLayout(row, 4, 0, 1, 2);
  // Comes last because sync() writes to widgets created above.
  sync();
}

void CalculationSetupDialog::sync() {
  for (const auto& [object, option] : options_) {
    auto* radio = static_cast<QRadioButton*>(object);
    const QSignalBlocker block(radio);
    // Qt ignores unchecking the checked button of an exclusive group; the old choice clears when
    // the new one is checked, so the map's order does not matter.
    radio->setChecked(model_.Selected(option));
  }
  syncFromModes();
  const std::string_view text = model_.Description();
  // A string_view need not end in a null character, so its length is passed along.
  description_->setText(QString::fromLatin1(text.data(), static_cast<int>(text.size())));
}

void CalculationSetupDialog::syncFromModes() {
  const bool values[] = {modes_.ScanHorizontally, modes_.ScanVertically};
  for (int k = 0; k < 2; ++k) {
    const QSignalBlocker block(scans_[k]);
    scans_[k]->setChecked(values[k]);
  }
  // setValue() emits valueChanged, which would hand the count back to the model.
  const QSignalBlocker block(workers_);
  workers_->setValue(modes_.Workers);
}

// Entering a radio button makes its option the hovered one and refreshes the description. Leaving
// is not handled here, and the button still receives the event.
bool CalculationSetupDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    const auto it = options_.find(watched);
    if (it != options_.end()) {
      model_.Hover(it->second);
      sync();
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace curvella
