/*
 * Checks the allocator behind the solver's tables: room comes back zeroed, large blocks are kept
 * for reuse by exact size, and what is kept stays within a limit for each thread. Every test first
 * empties the calling thread's cache, because cachedBytes would otherwise count blocks left by an
 * earlier test. Room is always given back with the size it was taken with.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "solver/TableMemory.h"

namespace dealgen {
namespace {

// Samples rather than reads every byte. A stride just under 4096 lands in every 4 KiB page at a
// shifting offset, and the last byte is read separately: for 64 bytes only bytes 0 and 63 are
// checked. The size must not be zero, since bytes - 1 would wrap.
bool allZero(const void* room, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(room);
  for (std::size_t i = 0; i < bytes; i += 4093)
    if (p[i] != 0) return false;
  return p[bytes - 1] == 0;
}

// A table relies on fresh room reading as zero, whether mapped anew or handed back dirty.
TEST(TableMemory, HandsOutZeroedRoomFreshAndReused) {
  TableMemory::releaseCached();
  // The sizes run from far below a large block to well above it, and one is 100 bytes past a whole
  // number of megabytes, so rounding is covered too.
  const std::size_t sizes[] = {64, std::size_t{1} << 20, TableMemory::kLargeBlock, (std::size_t{3} << 20) + 100,
                               std::size_t{8} << 20};
  for (const std::size_t bytes : sizes) {
    void* room = TableMemory::take(bytes);
    ASSERT_TRUE(allZero(room, bytes)) << bytes;
    // Dirties the whole room before giving it back, so a reused block that was not cleared again
    // would show up below.
    std::memset(room, 0xab, bytes);
    TableMemory::give(room, bytes);
    void* again = TableMemory::take(bytes);
    EXPECT_TRUE(allZero(again, bytes)) << bytes;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(again) % 16, 0u);
    TableMemory::give(again, bytes);
  }
  TableMemory::releaseCached();
}

TEST(TableMemory, ReusesLargeBlocksOfTheSameSizeAndKeepsNoSmallOnes) {
  TableMemory::releaseCached();
  void* small = TableMemory::take(4096);
  TableMemory::give(small, 4096);
  EXPECT_EQ(TableMemory::cachedBytes(), 0u);
  const std::size_t bytes = std::size_t{4} << 20;
  void* room = TableMemory::take(bytes);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(room) % TableMemory::kLargeBlock, 0u);
  TableMemory::give(room, bytes);
  EXPECT_EQ(TableMemory::cachedBytes(), bytes);
  void* other = TableMemory::take(bytes * 2);  // another size: a new block
  EXPECT_NE(other, room);
  EXPECT_EQ(TableMemory::cachedBytes(), bytes);
  // The same size gets the same block back, and the cache is then empty because a block in use is
  // not counted. Giving back both blocks afterwards makes 4 MB plus 8 MB, three times bytes.
  EXPECT_EQ(TableMemory::take(bytes), room);
  EXPECT_EQ(TableMemory::cachedBytes(), 0u);
  TableMemory::give(room, bytes);
  TableMemory::give(other, bytes * 2);
  EXPECT_EQ(TableMemory::cachedBytes(), bytes * 3);
  TableMemory::releaseCached();
  EXPECT_EQ(TableMemory::cachedBytes(), 0u);
}

// Blocks are mapped lazily, so these sizes cost address space only, never touched pages.
TEST(TableMemory, KeepsNoMoreThanItsLimitPerThread) {
  TableMemory::releaseCached();
  // One such block fits within the limit, but two exceed it by two large blocks, so giving the
  // second must push out the first.
  const std::size_t half = TableMemory::kCacheLimit / 2 + TableMemory::kLargeBlock;
  void* a = TableMemory::take(half);
  void* b = TableMemory::take(half);
  TableMemory::give(a, half);
  TableMemory::give(b, half);
  EXPECT_EQ(TableMemory::cachedBytes(), half);  // the older one went back to the kernel
  EXPECT_EQ(TableMemory::take(half), b);
  TableMemory::give(b, half);
  void* huge = TableMemory::take(TableMemory::kCacheLimit * 2);
  TableMemory::give(huge, TableMemory::kCacheLimit * 2);
  // The huge block is twice the limit and can never be kept. Whether b survives its return is left
  // open.
  EXPECT_LE(TableMemory::cachedBytes(), TableMemory::kCacheLimit);
  TableMemory::releaseCached();
  // It keeps a bounded number of blocks too, however small they are.
  constexpr int kMany = 40;
  void* blocks[kMany];
  for (void*& block : blocks) block = TableMemory::take(TableMemory::kLargeBlock);
  for (void* block : blocks) TableMemory::give(block, TableMemory::kLargeBlock);
  EXPECT_GT(TableMemory::cachedBytes(), 0u);
  // The exact number kept is not fixed here, only that it is more than none and fewer than the 40
  // given.
  EXPECT_LT(TableMemory::cachedBytes(), kMany * TableMemory::kLargeBlock);
  EXPECT_EQ(TableMemory::take(TableMemory::kLargeBlock), blocks[kMany - 1]);  // the last given is kept
  TableMemory::give(blocks[kMany - 1], TableMemory::kLargeBlock);
  TableMemory::releaseCached();
}

TEST(TableMemory, KeepsEachThreadsBlocksApart) {
  TableMemory::releaseCached();
  const std::size_t bytes = std::size_t{4} << 20;
  std::size_t inThread = 0;
  std::thread worker([&] {
    TableMemory::give(TableMemory::take(bytes), bytes);
    // Read inside the worker, because cachedBytes answers for the calling thread. The join below
    // makes the value visible here, and the main thread's own count must still be zero.
    inThread = TableMemory::cachedBytes();
  });
  worker.join();
  EXPECT_EQ(inThread, bytes);
  EXPECT_EQ(TableMemory::cachedBytes(), 0u);
}

}  // namespace
}  // namespace dealgen
