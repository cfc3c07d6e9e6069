/*
 * Lets the user view a 2D or 3D transformation and change it with typed numbers, while a
 * MatrixEditor does the arithmetic. Multiply and Add hand the typed text to the editor, which
 * reports problems through Faults; after a successful change the labels are refilled from what the
 * editor displays. OK and Cancel call the editor first and close the dialog second. The label and
 * box arrays have room for nine entries, but just the first dim * dim are filled, so loops over
 * them must stop there.
 */
#include "tools/ui/matrix_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/fault.h"
#include "base/numbers.h"
#include "platform/code_page.h"
#include "tools/matrix_editor.h"

namespace curvella {

// The grid rows follow from dim: the shown matrix starts at row 1, the typed one at row 1 + dim,
// and the buttons sit at 1 + 2 * dim. For dim 3 that is rows 1 to 3, 4 to 6 and 7.
MatrixDialog::MatrixDialog(TransformState& transform, Prompts& prompts, int dim, QWidget* parent)
    : QDialog(parent), editor_(std::make_unique<MatrixEditor>(transform, dim)), prompts_(prompts), dim_(dim) {
  setWindowTitle(dim == 2 ? QStringLiteral("Matrix 2D") : QStringLiteral("Matrix 3D"));
  if (dim == 3) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* grid = new QGridLayout(this);
  auto* heading = new QLabel(QStringLiteral("Matrix"), this);
  heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt"));
  grid->addWidget(heading, 0, 0, 1, dim + 4);
  const QString vector = dim == 2 ? QStringLiteral("[  X        Y  ]") : QStringLiteral("[ X    Y    Z ]");
  grid->addWidget(new QLabel(vector, this), 1, 0, dim, 1, Qt::AlignVCenter);
  for (int i = 0; i < dim * dim; ++i) {
    shown_[i] = new QLabel(this);
    shown_[i]->setObjectName(QStringLiteral("MatrixLabel(%1)").arg(i));
    shown_[i]->setAlignment(Qt::AlignCenter);
    shown_[i]->setMinimumWidth(48);
    // Cells run row by row: with dim 3, i = 5 lands in grid row 1 + 5 / 3 = 2 and column 1 + 5 % 3
    // = 3.
    grid->addWidget(shown_[i], 1 + i / dim, 1 + i % dim);
    typed_[i] = new QLineEdit(QStringLiteral("0"), this);
    typed_[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    grid->addWidget(typed_[i], 1 + dim + i / dim, 1 + i % dim);
  }
  grid->addWidget(new QLabel(QStringLiteral("=>"), this), 1, dim + 1, dim, 1, Qt::AlignVCenter);
  grid->addWidget(new QLabel(vector, this), 1, dim + 2, dim, 1, Qt::AlignVCenter);

  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a dialog are auto-default, so without this a focused button would take the
    // Enter key from OK.
    b->setAutoDefault(false);
    return b;
  };
  auto* multiplyButton = button("MultiplyCommand", "Multiply =>");
  auto* addButton = button("AddCommand", "Add =>");
  grid->addWidget(multiplyButton, 1 + dim, dim + 1, 1, 2);
  grid->addWidget(addButton, 2 + dim, dim + 1, 1, 2);
  auto* okButton = button("OkCommand", "OK");
  okButton->setDefault(true);
  auto* cancelButton = button("CancelCommand", "Cancel");
  auto* defaultButton = button("DefaultCommand", "Default");
  auto* helpButton = button("HelpCommand", "Help");
  const int row = 1 + 2 * dim;
  grid->addWidget(okButton, row, 0);
  grid->addWidget(cancelButton, row, 1);
  grid->addWidget(defaultButton, row, 2);
  grid->addWidget(helpButton, row, 3);

  connect(multiplyButton, &QPushButton::clicked, this, [this] { multiply(false); });
  connect(addButton, &QPushButton::clicked, this, [this] { multiply(true); });
  connect(okButton, &QPushButton::clicked, this, [this] {
    editor_->Ok();
    accept();
  });
  connect(cancelButton, &QPushButton::clicked, this, &MatrixDialog::reject);
  connect(defaultButton, &QPushButton::clicked, this, [this] {
    editor_->Default();
    showMatrix();
  });
  connect(helpButton, &QPushButton::clicked, this, [this] { emit helpRequested(QStringLiteral("Matrix")); });
  showMatrix();
}

// Defined here because deleting through the unique_ptr needs the complete MatrixEditor, which the
// header only forward declares.
MatrixDialog::~MatrixDialog() = default;

void MatrixDialog::showMatrix() {
  const auto d = editor_->Displayed();
  for (int i = 0; i < dim_ * dim_; ++i) shown_[i]->setText(QString::fromStdString(GeneralNumberText(d[i])));
}

// Serves both buttons. When the editor refuses the input, the early return keeps the typed text in
// place so that it can be corrected; after success the boxes are emptied, not set back to "0".
void MatrixDialog::multiply(bool add) {
  std::array<std::string, 9> boxes;
  for (int i = 0; i < dim_ * dim_; ++i) boxes[i] = ToCodePage(typed_[i]->text());
  Faults faults;
  const bool applied = add ? editor_->Add(boxes, faults) : editor_->Multiply(boxes, faults);
  ShowFaults(prompts_, faults);
  if (!applied) return;
  for (int i = 0; i < dim_ * dim_; ++i) typed_[i]->clear();
  showMatrix();
}

void MatrixDialog::reject() {
  editor_->Cancel();
  // The same labels are shown at the next opening, so they must be refilled after the editor has
  // cancelled.
  showMatrix();
  QDialog::reject();
}

}  // namespace curvella
