// The five tab pages and the button row of the Axis Setup dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "platform/colour_swatch.h"
#include "platform/up_down.h"
#include "view/ui/axis_setup_dialog.h"

namespace curvella {

namespace {

constexpr const char* Only2DTip = "This option effects 2D axis only.";

// Gives the numbered object names used throughout the pages: Indexed("Div", 3) is Div(3).
QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

}  // namespace

// The dialog filters the field's events so that eventFilter can select the whole text when the
// field gets the focus.
QLineEdit* AxisSetupDialog::makeField(const QString& name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setMaximumWidth(110);
  edit->installEventFilter(this);
  return edit;
}

// Registers the box in checks_, from which sync() sets its tick. The handler hangs on clicked,
// which setChecked does not emit, so only the user's clicks reach the model.
QCheckBox* AxisSetupDialog::makeCheck(AxisCheck box, const QString& name, const QString& text) {
  auto* check = new QCheckBox(text, this);
  check->setObjectName(name);
  checks_[box] = check;
  connect(check, &QCheckBox::clicked, this, [this, box](bool on) {
    model_.SetCheck(box, on);
    sync();
  });
  return check;
}

// Ties a radio button to one bool of the model's fields and to the value it stands for. A pair
// shares the same member with true and false; sync() checks the button whose value equals the
// member.
QRadioButton* AxisSetupDialog::makeOption(const QString& name, const QString& text,
                                          bool AxisSetupModel::Fields::*option, bool value) {
  auto* radio = new QRadioButton(text, this);
  radio->setObjectName(name);
  options_.push_back({radio, {option, value}});
  connect(radio, &QRadioButton::clicked, this, [this, option, value] {
    model_.SetOption(option, value);
    sync();
  });
  return radio;
}

QWidget* AxisSetupDialog::buildCenterPage() {
  // Made without a parent; the stacked widget takes ownership when the constructor adds the page.
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(QStringLiteral("The Center of the sheet is at:")), 0, 0, 1, 3);
  const char* labels[] = {"X  =", "Y =", "Z ="};
  const char* names[] = {"AxisCenterX", "AxisCenterY", "AxisCenterZ"};
  for (int axis = 0; axis < 3; ++axis) {
    centre_[axis] = makeField(QLatin1String(names[axis]));
    // textEdited fires for typing but not for setText, so the sync() that follows cannot call
    // SetCenter again. The axis is captured by value because the loop variable is gone when the
    // handler runs.
    connect(centre_[axis], &QLineEdit::textEdited, this, [this, axis](const QString& text) {
      model_.SetCenter(axis, text.toStdString());
      sync();
    });
    auto* spin = new UpDown(Indexed("UpDown1", axis), this);
    connect(spin, &UpDown::stepped, this, [this, axis](int delta) {
      model_.StepCenter(axis, delta);
      sync();
    });
    grid->addWidget(new QLabel(QLatin1String(labels[axis])), axis + 1, 0);
    grid->addWidget(centre_[axis], axis + 1, 1);
    grid->addWidget(spin, axis + 1, 2);
  }
  centerLabel_ = new QLabel(this);
  centerLabel_->setObjectName(QStringLiteral("CenterLabel"));
  grid->addWidget(centerLabel_, 4, 0, 1, 3);
  // The empty row 5 takes up the spare height and keeps the fields together at the top.
  grid->setRowStretch(5, 1);
  return page;
}

// The Div page (fields 0-3) and the Unit page (fields 4-7) share a shape.
QWidget* AxisSetupDialog::buildDivPage(int first, const char* heading, const char* const labels[4]) {
  // The index i runs over the eight-element arrays that both pages fill. With first = 4 and k = 2,
  // i is 6: the "Y Unit" label, Div(6) and SliderDiv(6), in grid row 3. The value of first also
  // picks the slider limits and the options below, so it must be 0 or 4.
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(QLatin1String(heading)), 0, 0, 1, 3);
  const bool divs = first == 0;
  for (int k = 0; k < 4; ++k) {
    const int i = first + k;
    divLabels_[i] = new QLabel(QLatin1String(labels[k]), this);
    div_[i] = makeField(Indexed("Div", i));
    connect(div_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
      model_.SetDiv(i, text.toStdString());
      sync();
    });
    sliders_[i] = new QSlider(Qt::Horizontal, this);
    sliders_[i]->setObjectName(Indexed("SliderDiv", i));
    // The range is set before the handler is connected, since fitting the slider's starting value
    // of 0 into it can emit valueChanged. That signal also fires on setValue, which is why sync()
    // blocks the sliders.
    sliders_[i]->setRange(divs ? DivSliderMin : UnitSliderMin, divs ? DivSliderMax : UnitSliderMax);
    connect(sliders_[i], &QSlider::valueChanged, this, [this, i](int v) {
      model_.MoveSlider(i, v);
      sync();
    });
    grid->addWidget(divLabels_[i], k + 1, 0);
    grid->addWidget(div_[i], k + 1, 1);
    grid->addWidget(sliders_[i], k + 1, 2);
  }
  using F = AxisSetupModel::Fields;
  // Both kinds of page keep their two options in rows 7 and 8, with true listed first. The page
  // becomes the parent of both buttons, so checking one clears the other without touching the
  // options of other pages.
  if (divs) {
    grid->addWidget(makeCheck(AxisCheck::SameDivisions, QStringLiteral("SameDivisionsCheck"),
                              QStringLiteral("Same division lenght for all axis")),
                    5, 0, 1, 3);
    grid->addWidget(makeOption(QStringLiteral("ChangeDivKeepRange"), QStringLiteral("Keep same range"),
                               &F::divisionsKeepRange, true),
                    7, 0, 1, 3);
    grid->addWidget(makeOption(QStringLiteral("ChangeDivKeepUnits"), QStringLiteral("Keep same units"),
                               &F::divisionsKeepRange, false),
                    8, 0, 1, 3);
  } else {
    grid->addWidget(
        makeCheck(AxisCheck::SameUnits, QStringLiteral("SameUnitCheck"), QStringLiteral("Same units for all axis")), 5,
        0, 1, 3);
    grid->addWidget(
        makeCheck(AxisCheck::PiXAxis, QStringLiteral("PI_UnitCheck"), QStringLiteral("Trigonometric (pi) x-axis")), 6,
        0, 1, 3);
    grid->addWidget(
        makeOption(QStringLiteral("ChangeUnitKeepRange"), QStringLiteral("Keep same range"), &F::unitsKeepRange, true),
        7, 0, 1, 3);
    grid->addWidget(makeOption(QStringLiteral("ChangeUnitKeepDiv"), QStringLiteral("Keep same number of divisions"),
                               &F::unitsKeepRange, false),
                    8, 0, 1, 3);
  }
  return page;
}

// Even fields hold the lower end of an axis and odd fields the upper end, so fields 2 and 3 are
// the two ends of Y.
QWidget* AxisSetupDialog::buildRangePage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(QStringLiteral("Specify the x-y-z axis range:")), 0, 0, 1, 5);
  const char* middles[] = {"< X <", "< Y <", "< Z <"};
  for (int i = 0; i < 6; ++i) {
    range_[i] = makeField(Indexed("RangeText", i));
    connect(range_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
      model_.SetRangeText(i, text.toStdString());
      sync();
    });
    auto* spin = new UpDown(Indexed("RangeUpDown", i), this);
    connect(spin, &UpDown::stepped, this, [this, i](int delta) {
      model_.StepRange(i, delta);
      sync();
    });
    // For i = 3 this gives row 2, column 3, with its spinner in column 4. Column 2 is left for the
    // axis label, which is added once per row, by the even field.
    const int row = i / 2 + 1, column = i % 2 == 0 ? 0 : 3;
    grid->addWidget(range_[i], row, column);
    grid->addWidget(spin, row, column + 1);
    if (i % 2 == 0) grid->addWidget(new QLabel(QLatin1String(middles[i / 2])), row, 2);
  }
  using F = AxisSetupModel::Fields;
  // The flag follows the caption and not the object name: false keeps the units and true keeps the
  // number of divisions. Here false is listed first, unlike on the Div and Unit pages.
  grid->addWidget(
      makeOption(QStringLiteral("RangeDivOption"), QStringLiteral("Keep same units"), &F::rangeKeepsDivisions, false),
      4, 0, 1, 5);
  grid->addWidget(makeOption(QStringLiteral("RangeUnitOption"), QStringLiteral("Keep same number of divisions"),
                             &F::rangeKeepsDivisions, true),
                  5, 0, 1, 5);
  return page;
}

QWidget* AxisSetupDialog::buildAppearPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  const char* headings[] = {"Axis Items", "Color", "Size"};
  for (int c = 0; c < 3; ++c) grid->addWidget(new QLabel(QLatin1String(headings[c])), 0, c);
  // Swatch k edits colour k of the axis settings: 0 axis, 1 tick numbers, 2 grid, 3 sheet, as the
  // rows below place them.
  for (int k = 0; k < 4; ++k) {
    colours_[k] = new ColourSwatch(Indexed("AxisColor", k), this);
    connect(colours_[k], &ColourSwatch::clicked, this, [this, k] { chooseColour(k); });
  }
  for (int k = 0; k < 3; ++k) {
    sizes_[k] = new QComboBox(this);
    sizes_[k]->setObjectName(Indexed("SizeCombo", k));
    for (const char* size : AxisSizeChoices) sizes_[k]->addItem(QLatin1String(size));
    // The text is passed on instead of the index, because SetComboText may have appended sizes
    // that are not in AxisSizeChoices. activated comes only from the user, so sync() does not set
    // it off.
    connect(sizes_[k], &QComboBox::activated, this, [this, k](int) {
      model_.SetSizeCombo(k, sizes_[k]->currentText().toStdString());
      sync();
    });
  }
  auto* fontButton = new QPushButton(QStringLiteral("font"), this);
  fontButton->setObjectName(QStringLiteral("FontButton"));
  connect(fontButton, &QPushButton::clicked, this, &AxisSetupDialog::chooseFont);
  // A fixed tick that only fills its row: it is disabled, has no handler and is not in checks_, so
  // sync() leaves it alone.
  auto* sheet = new QCheckBox(QStringLiteral("Sheet Color"), this);
  sheet->setObjectName(QStringLiteral("SheetCheck"));
  sheet->setChecked(true);
  sheet->setEnabled(false);
  // Makes a new label on each call, since a widget can have only one place in the grid.
  const auto na = [] { return new QLabel(QStringLiteral("N/A")); };

  grid->addWidget(makeCheck(AxisCheck::ShowAxis, QStringLiteral("Check2"), QStringLiteral("Show Axis")), 1, 0);
  grid->addWidget(colours_[0], 1, 1);
  grid->addWidget(sizes_[0], 1, 2);
  grid->addWidget(makeCheck(AxisCheck::ShowTicks, QStringLiteral("ShowTicks"), QStringLiteral("Show Ticks")), 2, 0);
  grid->addWidget(na(), 2, 1);
  // The size indexes do not follow the row order: 0 is the axis, 2 the ticks and 1 the grid. They
  // must agree with sizeText, which sync() reads by the same index.
  grid->addWidget(sizes_[2], 2, 2);
  grid->addWidget(makeCheck(AxisCheck::ShowTickNumbers, QStringLiteral("ShowTick"), QStringLiteral("Tick Numbers")), 3,
                  0);
  grid->addWidget(colours_[1], 3, 1);
  grid->addWidget(fontButton, 3, 2);
  grid->addWidget(makeCheck(AxisCheck::ShowGrid, QStringLiteral("Check1"), QStringLiteral("Show Grids")), 4, 0);
  grid->addWidget(colours_[2], 4, 1);
  grid->addWidget(sizes_[1], 4, 2);
  grid->addWidget(sheet, 5, 0);
  grid->addWidget(colours_[3], 5, 1);
  grid->addWidget(na(), 5, 2);
  grid->addWidget(makeCheck(AxisCheck::ShowArrows, QStringLiteral("ShowArrows"), QStringLiteral("Arrows")), 6, 0);
  grid->addWidget(makeCheck(AxisCheck::ShowXYLabels, QStringLiteral("ShowXYLabels"), QStringLiteral("x-y Label")), 6, 1,
                  1, 2);
  grid->addWidget(makeCheck(AxisCheck::SameLengthAxes, QStringLiteral("SameLenghtAxis"),
                            QStringLiteral("Keep all axis the same lenght")),
                  7, 0, 1, 3);
  grid->addWidget(
      makeCheck(AxisCheck::KeepAxisCenter, QStringLiteral("KeepAxisCenter"), QStringLiteral("Keep the axis in center")),
      8, 0, 1, 3);
  // Must come after the makeCheck calls above: for a box not yet registered, checks_[c] would
  // insert a null pointer and the call would go through it.
  for (AxisCheck c : {AxisCheck::ShowXYLabels, AxisCheck::ShowArrows, AxisCheck::ShowTickNumbers, AxisCheck::ShowGrid})
    checks_[c]->setToolTip(QLatin1String(Only2DTip));
  return page;
}

// The two preview options share this row as parent, which makes them exclusive of each other.
// Index 1 is 3D, the same rule that sync() uses to check them.
QWidget* AxisSetupDialog::buildButtons() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  const char* modes[] = {"2D", "3D"};
  for (int k = 0; k < 2; ++k) {
    previewMode_[k] = new QRadioButton(QLatin1String(modes[k]), row);
    previewMode_[k]->setObjectName(Indexed("Option1", k));
    connect(previewMode_[k], &QRadioButton::clicked, this, [this, k] {
      model_.SetPreview3D(k == 1);
      sync();
    });
    layout->addWidget(previewMode_[k]);
  }
  layout->addStretch();
  const auto button = [&](const char* name, const char* text) {
    auto* b = new QPushButton(QLatin1String(text), row);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default, so one with the focus would take the Enter key.
    // Turning this off for the row leaves Enter to OK, which is made the default below.
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
  };
  connect(button("HelpButton", "Help"), &QPushButton::clicked, this,
          [this] { emit helpRequested(QStringLiteral("Axis Setup")); });
  // Default leaves the dialog open; sync() only brings the widgets up to date with the model.
  connect(button("DefaultButton", "Default"), &QPushButton::clicked, this, [this] {
    model_.Default();
    sync();
  });
  // Cancel goes through the same reject() as the Escape key, so both undo through the model.
  connect(button("CancelButton", "Cancel"), &QPushButton::clicked, this, &AxisSetupDialog::reject);
  // Kept in a member because reject() gives it the focus.
  ok_ = button("OKButton", "OK");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &AxisSetupDialog::accept);
  return row;
}

}  // namespace curvella
