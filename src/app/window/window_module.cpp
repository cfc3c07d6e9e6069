// Built as a separate module that the program loads only to open its window,
// so `curvella render` never loads the widget and printing libraries.
#include <QApplication>
#include <type_traits>

#include "app/window/main_window.h"
#include "app/window/startup_file.h"
#include "app/window_launcher.h"
#include "platform/qt_prompts.h"

extern "C" Q_DECL_EXPORT int CurvellaRunWindow(int* argc, char** argv, const char* file) {
  QApplication app(*argc, argv);
  curvella::QtPrompts messageBoxes;
  curvella::StartupFilePrompts prompts(messageBoxes);
  const QString startupFile = QString::fromLocal8Bit(file);
  // The file replaces the sample equation: no timer may type it in later.
  curvella::MainWindow window(curvella::StartupOptions{.prompts = &prompts, .sampleAtOnce = !startupFile.isEmpty()});
  messageBoxes.SetParent(&window);
  window.showMaximized();
  if (!startupFile.isEmpty()) prompts.OpenStartupFile(window, startupFile);
  return QApplication::exec();
}
static_assert(std::is_same_v<decltype(&CurvellaRunWindow), curvella::RunWindow>);
