#pragma once
#include <string>

namespace curvella {

struct Workspace;

// The check before drawing: brackets, operators between functions and the
// calculation-mode restrictions. Shows the first fault and returns false.
bool CheckEquations(Workspace& ws);

// Entry check of the Trace, Slope and Area tools.
bool CheckToolAvailable(Workspace& ws, const std::string& toolName);

void ShowInvalidEntry(Workspace& ws, const std::string& prompt);
void ShowInvalidOperation(Workspace& ws, const std::string& prompt);

}  // namespace curvella
