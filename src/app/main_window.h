#pragma once
#include <QMainWindow>
#include <memory>

#include "platform/qt_prompts.h"
#include "workspace/workspace.h"

namespace curvella {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow();

  Workspace& workspace() { return *workspace_; }

 private:
  QtPrompts prompts_;
  std::unique_ptr<Workspace> workspace_;
};

}  // namespace curvella
