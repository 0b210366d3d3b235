#include "engine/core/warm_heap.h"

#include <cstdint>
#include <cstdlib>
#include <thread>

#include <sys/mman.h>

// Where a sanitizer brings its own allocator, the game does without.
#ifdef GLAMLET_JEMALLOC
#include <jemalloc/jemalloc.h>

// Read by jemalloc: one heap for all threads, which never shrinks and whose free blocks may be
// split however small the request, and beside it one such heap for blocks of 256 KB and more
// (pixels, the driver's textures), so that those leave no holes among the small blocks that live
// long. The C library's own allocator breaks into ever more pieces under the driver's textures.
const char* malloc_conf =
    "narenas:1,oversize_threshold:262144,dirty_decay_ms:-1,lg_extent_max_active_fit:20";

namespace glamlet {
namespace {

constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kHugePage = 2 * kMegabyte;
// Each heap may grow into huge pages this far; only the first part is made ready in advance.
constexpr size_t kLargeRoom = 256 * kMegabyte;
constexpr size_t kLargeReady = 128 * kMegabyte;
constexpr size_t kSmallRoom = 48 * kMegabyte;

// Changes no byte, so the room may be in use meanwhile. Page by page, so as to hold nobody up.
void MakeReady(uintptr_t room, size_t ready) {
  for (uintptr_t page = room; page < room + ready; page += kHugePage) {
    if (madvise(reinterpret_cast<void*>(page), kHugePage, MADV_POPULATE_WRITE) != 0) return;
  }
}

// Gives the room back to its heap, which keeps it, while another thread makes it ready.
void Warm(void* room, size_t size, size_t ready) {
  if (!room) return;
  madvise(room, size, MADV_HUGEPAGE);
  std::thread(MakeReady, reinterpret_cast<uintptr_t>(room), ready).detach();
  std::free(room);
}

}  // namespace

void WarmUpHeap() {
  // A block this large goes to the large blocks' heap by itself, and to the other only when asked.
  Warm(std::aligned_alloc(kHugePage, kLargeRoom), kLargeRoom, kLargeReady);
  Warm(mallocx(kSmallRoom, MALLOCX_ARENA(0) | MALLOCX_ALIGN(kHugePage)), kSmallRoom, kSmallRoom);
}

}  // namespace glamlet

#else
void glamlet::WarmUpHeap() {}
#endif
