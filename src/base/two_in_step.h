#pragma once
// Two jobs, 0 and 1, in step: each takes phases 0..phases-1 in turn, and
// between two phases, once both have finished the earlier one, a join runs
// while neither works. Job 1 runs on a thread of its own; when none can be
// started, both run on the calling thread, job 0's phase before job 1's,
// with the same joins between them. A phase that uses only its own job's
// state and what the joins left gives the same results either way.
#include <functional>

#include "base/thread_starter.h"

namespace curvella {

void TwoInStep(int phases, const std::function<void(int job, int phase)>& step, const std::function<void()>& join,
               const ThreadStarter& start = StartSystemThread);

}  // namespace curvella
