#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/platform/free_heap.h"

namespace {

// The sanitizers bring their own allocator; elsewhere there is nothing to hand back.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
constexpr bool kGlibcHeap = true;
#else
constexpr bool kGlibcHeap = false;
#endif

long ResidentPages() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

// Freed blocks under a block still held stay resident until handed back: that is what a save
// point's pieces leave below the map's later allocations.
TEST(FreeHeapTest, FreedBlocksUnderOneStillHeldGoBackToTheSystem) {
    if (!kGlibcHeap) GTEST_SKIP() << "not glibc's allocator";
    constexpr std::size_t kBlock = 64 * 1024, kBlocks = 512;  // 32 MB, under glibc's mapping size
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::malloc(kBlock));
        std::memset(blocks.back(), 1, kBlock);
    }
    void* held = std::malloc(64);  // above them all, so the heap's top cannot shrink
    for (void* b : blocks) std::free(b);
    const long before = ResidentPages();
    eng::ReturnFreeHeap();
    const long handedBack = before - ResidentPages();
    std::free(held);
    EXPECT_GT(handedBack * sysconf(_SC_PAGESIZE), static_cast<long>(kBlock * kBlocks / 2));
}

}  // namespace
