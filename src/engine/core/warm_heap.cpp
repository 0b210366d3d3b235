#include "engine/core/warm_heap.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include <malloc.h>
#include <sys/mman.h>

namespace glamlet {
namespace {

constexpr size_t kMegabyte = 1 << 20;
constexpr size_t kHugePage = 2 * kMegabyte;
// The heap may grow into huge pages this far; only the first part is made ready in advance.
constexpr size_t kRoom = 256 * kMegabyte;
constexpr size_t kReadyRoom = 112 * kMegabyte;

// Changes no byte, so the room may be in use meanwhile. Page by page, so as to hold nobody up.
void MakeReady(uintptr_t room) {
  for (uintptr_t page = room; page < room + kReadyRoom; page += kHugePage) {
    if (madvise(reinterpret_cast<void*>(page), kHugePage, MADV_POPULATE_WRITE) != 0) return;
  }
}

}  // namespace

void WarmUpHeap() {
  // One heap for all threads and all sizes, which never shrinks.
  if (!mallopt(M_ARENA_MAX, 1) || !mallopt(M_MMAP_MAX, 0) || !mallopt(M_TRIM_THRESHOLD, INT_MAX)) {
    return;
  }
  void* room = std::aligned_alloc(kHugePage, kRoom);
  if (!room) return;
  madvise(room, kRoom, MADV_HUGEPAGE);
  std::thread(MakeReady, reinterpret_cast<uintptr_t>(room)).detach();
  std::free(room);
}

}  // namespace glamlet
