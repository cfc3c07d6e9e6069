#pragma once
// Starting a thread, as a seam. The system may have no thread to give (a
// process limit, or no memory for a stack): starting then throws
// std::system_error, and whoever asked does the work on its own thread.
#include <functional>
#include <thread>

namespace curvella {

using ThreadStarter = std::function<std::jthread(std::function<void()> job)>;

// A new thread of the system's running job.
std::jthread StartSystemThread(std::function<void()> job);

}  // namespace curvella
