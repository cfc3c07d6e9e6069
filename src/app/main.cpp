#include <QFile>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/program_folders.h"
#include "app/render/command_line.h"
#include "app/render/points_command.h"
#include "app/render/render_command.h"
#include "app/window_launcher.h"

namespace {

// The output is out; tearing down Qt and the libraries' static objects
// would change nothing outside the process and takes longer than drawing
// an empty picture.
int Finish(int status) {
#if defined(CURVELLA_LEAK_CHECKED)
  // Torn down in full, so that the leak checker sees the command too.
  return status;
#else
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(status);
#endif
}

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
  // Pictures are written by Qt's own PNG and BMP writers. With plugin folders
  // to search, the first write would load every image-format plugin (and its
  // libraries) to ask whether it writes the format first.
  QCoreApplication::setLibraryPaths({});
  curvella::StopSignals stopSignals;
  return Finish(curvella::RunRender(*parsed.request, std::cerr, &stopSignals, &std::cout));
}

int Points(int argc, char** argv) {
  const auto parsed = curvella::ParsePointsRequest(std::vector<std::string>(argv + 2, argv + argc));
  if (parsed.help) {
    std::cout << curvella::PointsHelp();
    return 0;
  }
  if (!parsed.request) {
    std::cerr << parsed.error << "\n";
    return 2;
  }
  // The view is framed as the drawing area would be, with its fonts, but
  // on no display.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  QCoreApplication::setLibraryPaths({});
  return Finish(curvella::RunPoints(*parsed.request, std::cout, std::cerr));
}

int Window(int& argc, char** argv, const std::string& file) {
  // No application object exists yet to say where the program is.
  std::error_code unknown;
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", unknown);
  const curvella::ProgramFolders folders =
      curvella::FindProgramFolders(QFile::decodeName(program.parent_path().c_str()), QString());
  return curvella::StartWindow(QFile::encodeName(folders.windowModule).toStdString(), argc, argv, file, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // A file-size limit then fails the write (EFBIG), which says so and
  // removes its temporary file, instead of ending the process in the middle.
  std::signal(SIGXFSZ, SIG_IGN);
  const auto command = curvella::ParseProgramCommand(std::vector<std::string>(argv + 1, argv + argc));
  switch (command.kind) {
    case curvella::ProgramCommand::Kind::Print: std::cout << command.text; return 0;
    case curvella::ProgramCommand::Kind::Refused: std::cerr << command.text; return 2;
    case curvella::ProgramCommand::Kind::Render: return Render(argc, argv);
    case curvella::ProgramCommand::Kind::Points: return Points(argc, argv);
    case curvella::ProgramCommand::Kind::Window: break;
  }
  return Window(argc, argv, command.file);
}
