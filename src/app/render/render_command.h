#pragma once
// `curvella render`: pictures of equations without the window.
#include <ostream>

#include "app/render/render_request.h"
#include "app/render/render_signals.h"

namespace curvella {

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
