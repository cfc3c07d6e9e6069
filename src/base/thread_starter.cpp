/*
 * Hands the job to a new std::jthread, which joins on destruction.
 */
#include "base/thread_starter.h"

#include <utility>

namespace curvella {

std::jthread StartSystemThread(std::function<void()> job) { return std::jthread(std::move(job)); }

}  // namespace curvella
