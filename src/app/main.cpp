#include <QApplication>
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/render_command.h"
#include "app/startup_file.h"
#include "platform/qt_prompts.h"

namespace {

int Render(int argc, char** argv) {
  const std::vector<std::string> args(argv + 2, argv + argc);
  const auto parsed = curvella::ParseRenderRequest(args);
  if (parsed.help) {
    std::cout << curvella::RenderHelp();
    return 0;
  }
  if (!parsed.request) {
    std::cerr << parsed.error << "\n";
    return 2;
  }
  // Pictures need no display.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  curvella::StopSignals stopSignals;
  return curvella::RunRender(*parsed.request, std::cerr, &stopSignals, &std::cout);
}

int Window(int argc, char** argv, const std::string& file) {
  QApplication app(argc, argv);
  curvella::QtPrompts messageBoxes;
  curvella::StartupFilePrompts prompts(messageBoxes);
  // The file replaces the sample equation: no timer may type it in later.
  curvella::MainWindow window(curvella::StartupOptions{.prompts = &prompts, .sampleAtOnce = !file.empty()});
  messageBoxes.SetParent(&window);
  window.showMaximized();
  if (!file.empty()) prompts.OpenStartupFile(window, QString::fromLocal8Bit(file.c_str()));
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  const auto command = curvella::ParseProgramCommand(std::vector<std::string>(argv + 1, argv + argc));
  switch (command.kind) {
    case curvella::ProgramCommand::Kind::Print: std::cout << command.text; return 0;
    case curvella::ProgramCommand::Kind::Refused: std::cerr << command.text; return 2;
    case curvella::ProgramCommand::Kind::Render: return Render(argc, argv);
    case curvella::ProgramCommand::Kind::Window: break;
  }
  return Window(argc, argv, command.file);
}
