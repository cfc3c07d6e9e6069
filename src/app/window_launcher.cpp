#include "app/window_launcher.h"

#include <dlfcn.h>

#include <ostream>

namespace curvella {

int StartWindow(const std::string& module, int& argc, char** argv, const std::string& file, std::ostream& err) {
  // Never closed: the window's libraries stay until the process ends.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  auto run = handle ? reinterpret_cast<RunWindow>(dlsym(handle, RunWindowSymbol)) : nullptr;
  if (!run) {
    const char* why = dlerror();
    err << "Cannot open the window: " << (why ? why : module.c_str()) << "\n";
    return 1;
  }
  return run(&argc, argv, file.c_str());
}

}  // namespace curvella
