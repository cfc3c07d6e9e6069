// The formula panel inside the main window: its commands reach the window,
// and the draw pass and timers reach its boxes.
#include "app/main_window.h"
#include "document/ui/formula_list.h"
#include "editor/formula_box.h"

namespace curvella {

void MainWindow::WireFormulaPanel() {
  FormulaList* list = formulaList_;
  connect(list, &FormulaList::drawRequested, this, &MainWindow::DrawButtonClicked);
  connect(list, &FormulaList::stopDrawingRequested, this, &MainWindow::StopDrawing);
  connect(list, &FormulaList::clearRequested, this, &MainWindow::ClearDrawing);
  connect(list, &FormulaList::zoomInRequested, this, [this] { TopButtonCommand(0); });
  connect(list, &FormulaList::zoomOutRequested, this, [this] { TopButtonCommand(1); });
  connect(list, &FormulaList::axisCenterRequested, this, [this] { TopButtonCommand(3); });
  connect(this, &MainWindow::drawCaptionChanged, list->drawButton(), &QPushButton::setText);
  // New tables show their points as big dots.
  list->setTableDrawAttHook([this](int row) {
    DrawAtt& att = workspace_->drawAtt.DrawAtt2D[row];
    att.DrawMode = DrawPoints;
    att.DrawWidth = 5;
  });
  setSampleTyper([list](QChar c) {
    // Inserted as it stands: typed keys would expand s into sin.
    if (FormulaBox* box = list->currentBox()) box->insertAtCaret(QString(c));
  });
  setPowerModeTick([list] { list->powerIndicatorTick(); });
}

void MainWindow::FocusFormulaBox(int slot) {
  workspace_->equations.CurrentEq = static_cast<std::int16_t>(slot);
  if (FormulaBox* box = formulaList_->box(slot)) box->setFocus();
}

}  // namespace curvella
