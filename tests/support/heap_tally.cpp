/*
 * Replaces the global operator new and delete so that their blocks pass through Allocate and
 * Release, which add a block's size to a shared count or take it off. The peak is raised as the
 * count grows. Sizes are what malloc really set aside, so the figures can exceed the bytes asked
 * for.
 */
#include "support/heap_tally.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace curvella::testing {
namespace {

// Constant initialisation makes the counters usable by allocations that run before other globals
// are constructed.
struct Tally {
  std::atomic<std::int64_t> inUse{0};
  std::atomic<std::int64_t> peak{0};
};

// The replaced operators have no object to keep their count in.
constinit Tally tally;

void Count(void* p, int sign) {
  const auto bytes = sign * static_cast<std::int64_t>(malloc_usable_size(p));
  const std::int64_t now = tally.inUse.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  std::int64_t seen = tally.peak.load(std::memory_order_relaxed);
  // A failed exchange reloads seen, so the loop ends once this value is stored or another thread
  // has recorded one at least as high.
  while (now > seen && !tally.peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
  }
}

void* Allocate(std::size_t size, std::size_t alignment) {
  // malloc(0) may return null, which would be taken for exhausted memory below.
  size = std::max<std::size_t>(size, 1);
  void* p = nullptr;
  if (alignment <= alignof(std::max_align_t))
    p = std::malloc(size);
  else if (posix_memalign(&p, alignment, size) != 0)
    p = nullptr;
  if (p == nullptr) throw std::bad_alloc();
  Count(p, 1);
  return p;
}

void Release(void* p) {
  if (p == nullptr) return;
  // The size is read from the block itself, so this has to come before free.
  Count(p, -1);
  std::free(p);
}

}  // namespace

std::int64_t HeapInUse() { return tally.inUse.load(); }
std::int64_t HeapPeak() { return tally.peak.load(); }
void ResetHeapPeak() { tally.peak.store(tally.inUse.load()); }

}  // namespace curvella::testing

using curvella::testing::Allocate;
using curvella::testing::Release;

void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
