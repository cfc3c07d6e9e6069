/*
 * Computes a table of function values in slices on the window's own thread. refresh reads the
 * controls into a request, sizes the model and creates a sweep; runSlice then fills rows for about
 * 15 milliseconds at a time and queues itself again until the sweep or the table ends. The
 * existence of sweep_ is what counts as running: stop clears it, and runSlice does nothing without
 * it.
 */
#include "tools/ui/value_table_dialog.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "language/eq_slot.h"
#include "platform/code_page.h"
#include "tools/ui/tool_dialog_parts.h"
#include "tools/ui/value_table_model.h"

namespace curvella {

namespace {

// Rows are computed for at most this long before events run again.
constexpr int SliceMilliseconds = 15;

}  // namespace

// The fields are loaded before anything is built, so no dialog is made when there are none. The
// first slice runs inside this call and may finish a short table, so Running tells the caller
// whether computationFinished is still to come.
std::unique_ptr<ValueTable> ValueTable::Open(const ValueTableInputs& inputs, Prompts& prompts, QWidget* parent,
                                             ClipboardWriter copy) {
  const auto fields = ValueTableLoad(inputs.equations, inputs.range);
  if (!fields) return nullptr;
  if (!copy) copy = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
  std::unique_ptr<ValueTable> dialog(new ValueTable(inputs, prompts, *fields, parent, std::move(copy)));
  dialog->refresh();
  return dialog;
}

ValueTable::ValueTable(const ValueTableInputs& inputs, Prompts& prompts, const ValueTableFields& fields,
                       QWidget* parent, ClipboardWriter copy)
    : QDialog(parent), in_(inputs), prompts_(prompts), fields_(fields), copy_(std::move(copy)) {
  QGridLayout* grid = ToolDialogFrame(*this, QStringLiteral("Value Table 2D"), QStringLiteral("Value Table"));
  for (int i = 0; i < 4; ++i) {
    xx_[i] = new QLineEdit(FromCodePage(fields.XX[i]), this);
    xx_[i]->setObjectName(QStringLiteral("XX(%1)").arg(i));
    // i / 2 picks the row and i % 2 the side, which leaves column 1 for the labels: box 0 goes to
    // row 1, column 0, and box 3 to row 2, column 2.
    grid->addWidget(xx_[i], 1 + i / 2, (i % 2) * 2);
  }
  grid->addWidget(new QLabel(QStringLiteral("<  X  <"), this), 1, 1, Qt::AlignCenter);
  yLabel_ = new QLabel(QStringLiteral("<  Y  <"), this);
  yLabel_->setObjectName(QStringLiteral("YLabel"));
  grid->addWidget(yLabel_, 2, 1, Qt::AlignCenter);
  for (QWidget* w : {static_cast<QWidget*>(xx_[2]), static_cast<QWidget*>(xx_[3]), static_cast<QWidget*>(yLabel_)})
    w->setEnabled(fields.YEnabled);

  grid->addWidget(new QLabel(QStringLiteral("Step:"), this), 3, 0, Qt::AlignRight);
  step_ = new QComboBox(this);
  step_->setObjectName(QStringLiteral("Combo1"));
  step_->setEditable(true);
  for (const std::string& s : StepChoices) step_->addItem(QString::fromStdString(s));
  // The text is set after the choices are added, because the first item added to an empty combo
  // box becomes current and would replace it.
  step_->setEditText(FromCodePage(fields.Step));
  grid->addWidget(step_, 3, 1);
  refresh_ = DialogButton(this, "RefreshCommand", "Refresh");
  grid->addWidget(refresh_, 3, 2);

  model_ = new ValueTableModel(this);
  table_ = GridView(this, model_);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  table_->setMinimumSize(300, 240);
  grid->addWidget(table_, 4, 0, 1, 3);
  const GridButtons buttons = AddGridButtons(this, *grid, 5);

  connect(refresh_, &QPushButton::clicked, this, &ValueTable::refresh);
  connect(buttons.copy, &QPushButton::clicked, this, [this] { copy_(model_->GridText()); });
  connect(buttons.help, &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("Value Table")); });
  connect(buttons.close, &QPushButton::clicked, this, &ValueTable::reject);
}

int ValueTable::GridRows() const { return model_->rowCount() + 1; }

// Starts from the fields loaded by Open, so values without an editable control, such as YEnabled,
// carry over unchanged.
ValueTableFields ValueTable::fieldsFromControls() const {
  ValueTableFields f = fields_;
  for (int i = 0; i < 4; ++i) f.XX[i] = ToCodePage(xx_[i]->text());
  f.Step = ToCodePage(step_->currentText());
  return f;
}

void ValueTable::refresh() {
  // One button both starts and cancels: during a sweep a click only stops it, and another click is
  // needed to start again.
  if (Running()) {
    stop();
    return;
  }
  refresh_->setText(QStringLiteral("Cancel"));
  Faults faults;
  const auto request = ReadValueTableRequest(fieldsFromControls(), faults);
  // The row count is worked out only for a valid request. Both steps add to the same Faults, which
  // are shown together before the early return.
  const auto rows = request ? ValueTableGridRows(*request, faults) : std::nullopt;
  ShowFaults(prompts_, faults);
  const int slot = FirstSelectedEq(in_.equations);
  if (!rows || slot < 0) {
    refresh_->setText(QStringLiteral("Refresh"));
    return;
  }
  QStringList titles{QStringLiteral("X-Value"), QStringLiteral("Y-Value")};
  if (request->mode3d) titles << QStringLiteral("Z-Value");
  // The row count includes the header, which the model keeps as titles: 101 grid rows make 100
  // data rows.
  model_->Reset(titles, *rows - 1);
  sweep_ = std::make_unique<ValueTableSweep>(in_, *request, slot);
  runSlice();
}

void ValueTable::runSlice() {
  if (!sweep_) return;
  QElapsedTimer clock;
  clock.start();
  QVector<ValueTableModel::Row> batch;
  std::array<std::string, 3> row;
  bool more = true;
  // The clock is tested first, so no row is taken from the sweep and then lost when time runs out.
  // In that case more stays true; it turns false only when the sweep itself has ended.
  while (clock.elapsed() < SliceMilliseconds && (more = sweep_->Next(row)))
    batch.push_back({QString::fromStdString(row[0]), QString::fromStdString(row[1]), QString::fromStdString(row[2])});
  model_->Fill(batch);
  if (more && model_->FilledRows() < model_->rowCount()) {
    // A zero timeout returns to the event loop before the next slice, which gives clicks on Cancel
    // or Close their turn. With this as the receiver, the call is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, this, &ValueTable::runSlice);
    return;
  }
  stop();
}

// Returns at once when nothing runs, so a sweep reports its end no more than once, whether it was
// completed, cancelled or closed. The sweep is released before the signal, so slots already see
// Running as false.
void ValueTable::stop() {
  if (!sweep_) return;
  sweep_.reset();
  refresh_->setText(QStringLiteral("Refresh"));
  emit computationFinished();
}

void ValueTable::reject() {
  stop();
  QDialog::reject();
}

}  // namespace curvella
