#pragma once
#include <cstddef>

namespace dealgen {

// Zeroed room for the searches' hash tables. Large blocks come from the kernel in huge pages
// (already zero, so they are not cleared again) and go back to a cache of the calling thread
// when a table lets them go, so a thread solving one deal after another reuses the same pages
// instead of faulting in and zeroing fresh ones for every search. A reused block is cleared.
class TableMemory {
 public:
  // Zeroed room for `bytes`, at least 16-byte aligned; never null (throws std::bad_alloc).
  static void* take(std::size_t bytes);
  // Hands back room from take() with the same `bytes`.
  static void give(void* room, std::size_t bytes) noexcept;
  // Frees the blocks the calling thread keeps for later tables.
  static void releaseCached() noexcept;
  // Bytes the calling thread keeps for later tables.
  static std::size_t cachedBytes() noexcept;

  // Blocks from this size on are mapped apart, in huge pages, and cached.
  static constexpr std::size_t kLargeBlock = std::size_t{2} << 20;
  // A thread keeps at most this much, the blocks given back last.
  static constexpr std::size_t kCacheLimit = std::size_t{256} << 20;

 private:
  struct Block {
    void* room;
    std::size_t bytes;
  };
  // Plain data, so a table freed after the thread's cache was released (a static one at exit)
  // still finds it: the block is then unmapped at once.
  struct Cache {
    static constexpr int kBlocks = 16;
    Block blocks[kBlocks];  // the oldest first
    int count = 0;
    std::size_t bytes = 0;
    bool closed = false;
  };
  static Cache& cache();
  static void drop(Cache& kept, int index) noexcept;
  static void* mapLarge(std::size_t bytes);
  static void unmapLarge(void* room, std::size_t bytes) noexcept;
};

}  // namespace dealgen
