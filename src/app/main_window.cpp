#include "app/main_window.h"

#include <QLabel>

namespace curvella {

MainWindow::MainWindow() : prompts_(this), workspace_(std::make_unique<Workspace>(prompts_)) {
  setObjectName("MainForm");
  setWindowTitle("Curvella");
  auto* label = new QLabel("Curvella is starting ...", this);
  label->setAlignment(Qt::AlignCenter);
  setCentralWidget(label);
  resize(800, 600);
}

}  // namespace curvella
