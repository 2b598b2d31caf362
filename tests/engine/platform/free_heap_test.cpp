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

// Freed blocks between blocks still held stay resident until handed back: that is what a save
// point's pieces leave among the map's later allocations.
TEST(FreeHeapTest, FreedBlocksAmongOnesStillHeldGoBackToTheSystem) {
    if (!kGlibcHeap) GTEST_SKIP() << "not glibc's allocator";
    constexpr std::size_t kBlock = 64 * 1024, kBlocks = 512;  // 32 MB, under glibc's mapping size
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(std::malloc(kBlock));
        std::memset(blocks.back(), 1, kBlock);
    }
    // Every other one is freed: those held between them keep the heap's top from taking them.
    for (std::size_t i = 1; i < kBlocks; i += 2) std::free(blocks[i]);
    const long before = ResidentPages();
    eng::ReturnFreeHeap();
    const long handedBack = before - ResidentPages();
    for (std::size_t i = 0; i < kBlocks; i += 2) std::free(blocks[i]);
    EXPECT_GT(handedBack * sysconf(_SC_PAGESIZE), static_cast<long>(kBlock * kBlocks / 4));
}

}  // namespace
