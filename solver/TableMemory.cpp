/*
 * Requests below kLargeBlock go straight to calloc and free. Larger ones pass through a per-thread
 * list of returned blocks, and only a miss there maps new memory. Since the size decides the route
 * both ways, give() must get the very byte count that take() got.
 */
#include "solver/TableMemory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace dealgen {

TableMemory::Cache& TableMemory::cache() {
  thread_local Cache kept;
  // Releases the thread's blocks when it ends.
  struct Closer {
    // The cache itself has no destructor, so it can still be used here and by tables freed later;
    // `closed` makes give() unmap their blocks instead of keeping them.
    ~Closer() {
      releaseCached();
      cache().closed = true;
    }
  };
  thread_local Closer closer;
  (void)closer;
  return kept;
}

#if defined(__linux__)
// Maps a little more than asked and trims it to a huge-page boundary: the lookups land all
// over a table and would otherwise miss the address cache on most probes.
void* TableMemory::mapLarge(std::size_t bytes) {
  // One extra block ensures an aligned start with `bytes` behind it. For 2 MiB mapped at 3 MiB,
  // the span ends at 7 MiB; the room is 4 to 6 MiB, and 1 MiB is trimmed at each end.
  const std::size_t span = bytes + kLargeBlock;
  void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kLargeBlock - 1) & ~(kLargeBlock - 1);
  if (aligned > start) munmap(mapped, aligned - start);
  const std::uintptr_t end = start + span;
  const std::uintptr_t used = aligned + ((bytes + 4095) & ~std::size_t{4095});  // whole pages
  if (end > used) munmap(reinterpret_cast<void*>(used), end - used);
  void* room = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
  // Only a hint: if it is refused, the room works with ordinary pages.
  madvise(room, bytes, MADV_HUGEPAGE);
#endif
  return room;  // fresh anonymous pages read as zero
}

void TableMemory::unmapLarge(void* room, std::size_t bytes) noexcept { munmap(room, bytes); }
#else
void* TableMemory::mapLarge(std::size_t bytes) {
  void* room = std::calloc(bytes, 1);
  if (!room) throw std::bad_alloc();
  return room;
}

void TableMemory::unmapLarge(void* room, std::size_t) noexcept { std::free(room); }
#endif

// Closes the gap by shifting, which keeps the oldest block first. The memory itself is left to the
// caller.
void TableMemory::drop(Cache& kept, int index) noexcept {
  kept.bytes -= kept.blocks[index].bytes;
  for (int i = index + 1; i < kept.count; ++i) kept.blocks[i - 1] = kept.blocks[i];
  --kept.count;
}

void* TableMemory::take(std::size_t bytes) {
  if (bytes < kLargeBlock) {
    void* room = std::calloc(bytes ? bytes : 1, 1);
    if (!room) throw std::bad_alloc();
    return room;
  }
  Cache& kept = cache();
  for (int i = kept.count - 1; i >= 0; --i) {
    // Only an exact match will do, as the size is later used for unmapping and for the byte total.
    if (kept.blocks[i].bytes != bytes) continue;
    void* room = kept.blocks[i].room;
    drop(kept, i);
    std::memset(room, 0, bytes);
    return room;
  }
  return mapLarge(bytes);
}

void TableMemory::give(void* room, std::size_t bytes) noexcept {
  if (!room) return;
  if (bytes < kLargeBlock) {
    std::free(room);
    return;
  }
  Cache& kept = cache();
  if (kept.closed || bytes > kCacheLimit) {
    unmapLarge(room, bytes);
    return;
  }
  // The oldest blocks make way first. With 200 and 50 MiB kept, giving back 32 would make 282,
  // over 256, so the 200 goes and 82 remain.
  while (kept.count > 0 && (kept.count == Cache::kBlocks || kept.bytes + bytes > kCacheLimit)) {
    unmapLarge(kept.blocks[0].room, kept.blocks[0].bytes);
    drop(kept, 0);
  }
  kept.blocks[kept.count++] = {room, bytes};
  kept.bytes += bytes;
}

void TableMemory::releaseCached() noexcept {
  Cache& kept = cache();
  while (kept.count > 0) {
    unmapLarge(kept.blocks[kept.count - 1].room, kept.blocks[kept.count - 1].bytes);
    drop(kept, kept.count - 1);
  }
}

std::size_t TableMemory::cachedBytes() noexcept { return cache().bytes; }

}  // namespace dealgen
