#pragma once
// The window lives in a module of its own (curvella_window.so), which the
// program loads only to open it.
#include <iosfwd>
#include <string>

namespace curvella {

// What the module exports under RunWindowSymbol: runs the window until it
// closes and returns the program's exit status. file: the equation file to
// open, or "".
using RunWindow = int (*)(int* argc, char** argv, const char* file);
inline constexpr char RunWindowSymbol[] = "CurvellaRunWindow";

// Loads the module file and runs the window; when the module cannot be
// loaded, says why (naming the file) on err and returns 1.
int StartWindow(const std::string& module, int& argc, char** argv, const std::string& file, std::ostream& err);

}  // namespace curvella
