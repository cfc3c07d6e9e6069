#pragma once
// `curvella render`: pictures of equations without the window.
#include <ostream>

#include "app/render_request.h"

namespace curvella {

// Draws as the drawing area of that size would and writes the picture.
// Faults print the program's message text to err; returns the exit code.
int RunRender(const RenderRequest& request, std::ostream& err);

}  // namespace curvella
