#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "app/main_window.h"
#include "app/render_command.h"

namespace {

int Render(int argc, char** argv) {
  // Pictures need no display.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const std::vector<std::string> args(argv + 2, argv + argc);
  const auto parsed = curvella::ParseRenderRequest(args);
  if (!parsed.request) {
    std::cerr << parsed.error << "\n";
    return 2;
  }
  curvella::StopSignals stopSignals;
  return curvella::RunRender(*parsed.request, std::cerr, &stopSignals);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "render") return Render(argc, argv);
  QApplication app(argc, argv);
  curvella::MainWindow window;
  window.showMaximized();
  return QApplication::exec();
}
