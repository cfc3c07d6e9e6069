#pragma once
// The "Tutorial" button beside the menu tabs; the tutorial performs the
// window's actions as the user would.
#include <QObject>
#include <memory>

#include "app/window/panels/menu_table.h"

class QWidget;

namespace curvella {

class FormulaList;
class MenuPanel;
class Tutorial;
class Prompts;

class TutorialController : public QObject {
  Q_OBJECT
 public:
  // The tutorial ends once window is closed; quick drops its pauses.
  TutorialController(Prompts& prompts, QWidget& window, MenuPanel& menu, FormulaList& list, bool quick);
  ~TutorialController() override;

 signals:
  void commandRequested(curvella::MenuCommand command);
  void clearAxes2DRequested();
  // Draws unless a pass the user started during a pause is running.
  void drawRequested();

 private:
  std::unique_ptr<Tutorial> tutorial_;
};

}  // namespace curvella
