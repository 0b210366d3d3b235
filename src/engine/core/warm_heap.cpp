#include "engine/core/warm_heap.h"

#include <cstdint>
#include <cstdlib>
#include <thread>

#include <sys/mman.h>

// Read by jemalloc: one heap for all threads and sizes, which never shrinks, and whose free blocks
// may be split however small the request. The C library's own allocator, set up like this, breaks
// into ever more pieces under the driver's aligned textures.
const char* malloc_conf =
    "narenas:1,oversize_threshold:0,dirty_decay_ms:-1,lg_extent_max_active_fit:20";

namespace glamlet {
namespace {

constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kHugePage = 2 * kMegabyte;
// The heap may grow into huge pages this far; only the first part is made ready in advance.
constexpr size_t kRoom = 256 * kMegabyte;
constexpr size_t kReadyRoom = 128 * kMegabyte;

// Changes no byte, so the room may be in use meanwhile. Page by page, so as to hold nobody up.
void MakeReady(uintptr_t room) {
  for (uintptr_t page = room; page < room + kReadyRoom; page += kHugePage) {
    if (madvise(reinterpret_cast<void*>(page), kHugePage, MADV_POPULATE_WRITE) != 0) return;
  }
}

}  // namespace

void WarmUpHeap() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return;  // A sanitizer brings its own allocator.
#endif
  void* room = std::aligned_alloc(kHugePage, kRoom);
  if (!room) return;
  madvise(room, kRoom, MADV_HUGEPAGE);
  std::thread(MakeReady, reinterpret_cast<uintptr_t>(room)).detach();
  std::free(room);
}

}  // namespace glamlet
