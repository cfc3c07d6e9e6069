/*
 * Takes known coordinates from text boxes and has FindValue work out the missing one, or
 * FindMakeCenter move the axis centre to the point. Both button handlers take the same path: the
 * box texts become code page strings, the search function gets them with a Faults collector, the
 * faults are shown, and a false result leaves the boxes and the dialog as they were.
 */
#include "tools/ui/search_value_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/fault.h"
#include "platform/code_page.h"
#include "tools/ui/fit_to_text.h"
#include "tools/ui/tool_dialog_parts.h"
#include "view/view_state.h"

namespace curvella {

namespace {

const char* const Prompt3D =
    "Enter two values for any combination of x-y-z, while leaving one text box empty. Then press the Find "
    "button. Curvella will compute and display the unknown value.";
const char* const Prompt2D =
    "Enter one value for either x or y, while leaving the other text box empty. Then press the Find button. "
    "Curvella will compute and display the unknown value.";

}  // namespace

// View3D is read once into mode3d_, so the prompt, the visible boxes and both searches keep to one
// layout for the life of the dialog.
SearchValue::SearchValue(const SearchInputs& inputs, Prompts& prompts, QWidget* parent)
    : QDialog(parent), in_(inputs), prompts_(prompts), mode3d_(inputs.view.View3D) {
  QGridLayout* grid = ToolDialogFrame(*this, QStringLiteral("Search Value"), QStringLiteral("Search Value"));
  auto* prompt = new QLabel(QString::fromLatin1(mode3d_ ? Prompt3D : Prompt2D), this);
  prompt->setObjectName(QStringLiteral("Prompt"));
  prompt->setWordWrap(true);
  grid->addWidget(prompt, 1, 0, 1, 3);
  const char* letters[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(QString::fromLatin1(letters[i]), this);
    label->setAlignment(Qt::AlignCenter);
    box_[i] = new QLineEdit(this);
    box_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    FitToText(*box_[i], QString::fromLatin1(WidestResultText));
    grid->addWidget(label, 2, i);
    grid->addWidget(box_[i], 3, i);
    // The third box exists in 2D as well and is only hidden, so find and makeCenter can read all
    // three without a null check. The comma puts both hide calls under the one condition.
    if (i == 2 && !mode3d_) label->hide(), box_[i]->hide();
  }
  auto* findButton = new QPushButton(QStringLiteral("Find"), this);
  findButton->setObjectName(QStringLiteral("Command1"));
  // Enter presses Find. The other two buttons have auto-default turned off, so that moving the
  // focus to them does not make them the default.
  findButton->setDefault(true);
  auto* centre = new QPushButton(QStringLiteral("Make Center"), this);
  centre->setObjectName(QStringLiteral("Command2"));
  centre->setAutoDefault(false);
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("Command3"));
  close->setAutoDefault(false);
  grid->addWidget(findButton, 4, 0);
  grid->addWidget(centre, 4, 1);
  grid->addWidget(close, 4, 2);
  connect(findButton, &QPushButton::clicked, this, &SearchValue::find);
  connect(centre, &QPushButton::clicked, this, &SearchValue::makeCenter);
  connect(close, &QPushButton::clicked, this, &SearchValue::reject);
}

void SearchValue::find() {
  std::array<std::string, 3> boxes;
  for (int i = 0; i < 3; ++i) boxes[i] = ToCodePage(box_[i]->text());
  Faults faults;
  // The array is input and output at once: the texts go in, and after a success all three are
  // written back to the boxes. Faults are shown before the result is tested, so a failed search
  // still reports them.
  const bool found = FindValue(in_, mode3d_, boxes, faults);
  ShowFaults(prompts_, faults);
  if (!found) return;
  for (int i = 0; i < 3; ++i) {
    box_[i]->setText(FromCodePage(boxes[i]));
    // A number is read from its start.
    box_[i]->setCursorPosition(0);
  }
}

void SearchValue::makeCenter() {
  std::array<std::string, 3> boxes;
  for (int i = 0; i < 3; ++i) boxes[i] = ToCodePage(box_[i]->text());
  Faults faults;
  const bool moved = FindMakeCenter(in_.view, in_.axis, mode3d_, boxes, faults);
  ShowFaults(prompts_, faults);
  if (!moved) return;
  // Closing comes before the signal, so a directly connected slot runs with the dialog already
  // hidden.
  accept();
  emit makeCenterRequested();
}

}  // namespace curvella
