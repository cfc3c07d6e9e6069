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

// A command without the window: --help, a usage error (exit 2, nothing on
// standard output) or the run, with an application on no display.
template <typename Parsed, typename Run>
int Headless(int argc, char** argv, const Parsed& parsed, const std::string& help, Run run) {
  if (parsed.help) {
    std::cout << help;
    return 0;
  }
  if (!parsed.request) {
    std::cerr << parsed.error << "\n";
    return 2;
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  // Pictures are written by Qt's own PNG and BMP writers. With plugin folders
  // to search, the first write would load every image-format plugin (and its
  // libraries) to ask whether it writes the format first.
  QCoreApplication::setLibraryPaths({});
  return Finish(run(*parsed.request));
}

int Render(int argc, char** argv) {
  const auto parsed = curvella::ParseRenderRequest(std::vector<std::string>(argv + 2, argv + argc));
  return Headless(argc, argv, parsed, curvella::RenderHelp(), [](const curvella::RenderRequest& r) {
    curvella::StopSignals stopSignals;
    return curvella::RunRender(r, std::cerr, &stopSignals, &std::cout);
  });
}

int Points(int argc, char** argv) {
  const auto parsed = curvella::ParsePointsRequest(std::vector<std::string>(argv + 2, argv + argc));
  return Headless(argc, argv, parsed, curvella::PointsHelp(),
                  [](const curvella::PointsRequest& r) { return curvella::RunPoints(r, std::cout, std::cerr); });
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
