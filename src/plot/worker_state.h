#pragma once
// What the threads of a parallel pass search with.
#include <vector>

#include "language/eq_slot.h"
#include "language/eval_context.h"

namespace curvella {

// A table holding only the slot's equation, copied when the pass starts.
// The window may compile the boxes again while the pass yields to it;
// workers never read programs that are being replaced.
inline EquationTable WorkerTable(const EquationTable& table, int slot) {
  EquationTable own;
  own.boxes[slot].equation = table.boxes[slot].equation;
  return own;
}

// One thread's copy of the pass's context, on cache lines of its own. Its
// registers start empty, so the thread that searches with it allocates them:
// no two threads write the same cache line on every evaluation.
struct alignas(64) WorkerState {
  explicit WorkerState(const EvalContext& from) : ctx(from) { ctx.Scratch = EvalScratch(); }
  EvalContext ctx;
  std::vector<double> roots;
};

}  // namespace curvella
