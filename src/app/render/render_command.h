#pragma once
// `curvella render`: pictures of equations without the window.
#include <ostream>

#include "app/render/render_request.h"
#include "app/render/render_signals.h"
#include "base/prompts.h"

namespace curvella {

struct Workspace;

// Messages go to the error stream; the command fails if any was shown.
class StreamPrompts : public Prompts {
 public:
  explicit StreamPrompts(std::ostream& err) : err_(err) {}
  PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                       PromptButtons buttons) override;
  bool shown() const { return shown_; }

 private:
  std::ostream& err_;
  bool shown_ = false;
};

// The input file or the --eq texts, the calculation modes and the options
// of the request put into ws. Fails when the input file cannot be opened,
// printing the program's message and a line with the file and why.
// Options that a dialog refuses are shown as its faults.
bool ConfigureWorkspace(Workspace& ws, const RenderRequest& r, std::ostream& err);

// Exit codes besides 0: 1 a fault, 2 a bad command line, TimedOutExit when
// --timeout ended the pass, 128 + the signal number when a signal did.
inline constexpr int TimedOutExit = 124;

// Draws as the drawing area of that size would and writes the picture.
// Faults print the program's message text to err; returns the exit code.
// With stopSignals, a caught SIGINT or SIGTERM ends the pass at its next yield;
// they are released once the pass is over. "-o -" writes to out, standard
// output when out is null.
int RunRender(const RenderRequest& request, std::ostream& err, StopSignals* stopSignals = nullptr,
              std::ostream* out = nullptr);

}  // namespace curvella
