#pragma once
// The program's own command line: the window (with an equation file to
// open), its help and version, `curvella render` or `curvella points`.
#include <string>
#include <vector>

namespace curvella {

struct ProgramCommand {
  enum class Kind { Window, Render, Points, Print, Refused };
  Kind kind = Kind::Window;
  std::string file;  // Window: the equation file to open, or empty
  std::string text;  // Print: for standard output; Refused: for standard error
};

// args: every word after the program's name.
ProgramCommand ParseProgramCommand(const std::vector<std::string>& args);

std::string ProgramHelp();

}  // namespace curvella
