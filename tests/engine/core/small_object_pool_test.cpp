#include "engine/core/small_object_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

using eng::SmallObjectPool;

std::uintptr_t BlockOf(void* p) {
    return reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t{SmallObjectPool::kBlockBytes - 1};
}

// A slot freed in one size is the next one taken in any size of its class, and never in another.
TEST(SmallObjectPool, ASizeReusesOnlyTheSlotsOfItsOwnClass) {
    struct Case {
        std::size_t first, second;
        bool sameClass;
    } cases[] = {{1, 16, true},  {16, 17, false},   {17, 32, true},
                 {48, 33, true}, {496, 497, false}, {511, 512, true}};
    for (const Case& c : cases) {
        SmallObjectPool pool;
        void* keep = pool.Allocate(c.first);  // the block stays, so the slot is not handed back
        void* freed = pool.Allocate(c.first);
        pool.Free(freed, c.first);
        void* next = pool.Allocate(c.second);
        EXPECT_EQ(next == freed, c.sameClass) << c.first << " then " << c.second;
        pool.Free(next, c.second);
        pool.Free(keep, c.first);
    }
}

TEST(SmallObjectPool, EverySizeIsAlignedToTheStepAndHoldsItsBytes) {
    SmallObjectPool pool;
    std::vector<std::pair<void*, std::size_t>> held;
    for (std::size_t bytes = 1; bytes <= SmallObjectPool::kLargest + 64; bytes += 7) {
        void* p = pool.Allocate(bytes);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % SmallObjectPool::kStep, 0u) << bytes;
        std::memset(p, static_cast<int>(bytes & 0xff), bytes);
        held.emplace_back(p, bytes);
    }
    for (auto [p, bytes] : held) {
        const auto* b = static_cast<const unsigned char*>(p);
        EXPECT_TRUE(b[0] == (bytes & 0xff) && b[bytes - 1] == (bytes & 0xff)) << "overwritten: " << bytes;
        pool.Free(p, bytes);
    }
}

TEST(SmallObjectPool, SizesPastTheLargestClassMapNoBlock) {
    SmallObjectPool pool;
    void* big = pool.Allocate(SmallObjectPool::kLargest + 1);
    void* bigger = pool.Allocate(64 * 1024);
    EXPECT_EQ(pool.mappedBlocks(), 0u);
    pool.Free(big, SmallObjectPool::kLargest + 1);  // the heap's own checks see a wrong size
    pool.Free(bigger, 64 * 1024);
}

// Three blocks' worth of one class: a block is kept while any object lives in it, and once
// empty it is kept for reuse until the spares are handed back.
TEST(SmallObjectPool, ABlockGoesBackOnlyWhenItsLastObjectIsFreed) {
    SmallObjectPool pool;
    constexpr std::size_t kBytes = 256;
    std::map<std::uintptr_t, std::vector<void*>> byBlock;
    while (byBlock.size() < 3) {
        void* p = pool.Allocate(kBytes);
        byBlock[BlockOf(p)].push_back(p);
    }
    ASSERT_EQ(pool.mappedBlocks(), 3u);
    auto first = byBlock.begin(), second = std::next(first);
    void* last = first->second.back();
    first->second.pop_back();
    for (void* p : first->second) pool.Free(p, kBytes);
    pool.ReturnSpareBlocks();
    EXPECT_EQ(pool.mappedBlocks(), 3u) << "a block went back with an object in it";
    std::memset(last, 0x5a, kBytes);  // still mapped: writing it would fault otherwise
    pool.Free(last, kBytes);
    for (void* p : second->second) pool.Free(p, kBytes);
    EXPECT_EQ(pool.mappedBlocks(), 3u) << "empty blocks are kept for reuse";
    pool.ReturnSpareBlocks();
    EXPECT_EQ(pool.mappedBlocks(), 1u);
    const auto third = std::prev(byBlock.end());
    for (void* p : third->second) pool.Free(p, kBytes);
    void* again = pool.Allocate(kBytes);
    EXPECT_EQ(BlockOf(again), third->first) << "the kept block is reused before one is mapped";
    EXPECT_EQ(pool.mappedBlocks(), 1u);
    pool.Free(again, kBytes);
    pool.ReturnSpareBlocks();
    EXPECT_EQ(pool.mappedBlocks(), 0u);
}

// Random makes and frees of two classes: live objects never share bytes, a new one takes the
// lowest freed slot or a lower one, no block holding an object is handed back, and once the
// spares are the blocks mapped are exactly those holding objects.
TEST(SmallObjectPool, RandomTrafficKeepsObjectsWholeAndBlocksFew) {
    constexpr std::size_t kSizes[] = {24, 200};
    std::mt19937 rng(7);
    SmallObjectPool pool;
    struct Live {
        void* p;
        std::size_t bytes;
        unsigned char mark;
    };
    std::vector<Live> live;
    std::set<std::uintptr_t> freed[2];  // slots freed in blocks still holding objects
    std::map<std::uintptr_t, int> liveInBlock[2];
    for (int step = 0; step < 20000; ++step) {
        const std::size_t k = rng() % 2;
        if (live.empty() || rng() % 100 < 55) {
            void* p = pool.Allocate(kSizes[k]);
            const auto at = reinterpret_cast<std::uintptr_t>(p);
            if (!freed[k].empty()) {
                ASSERT_LE(at, *freed[k].begin()) << "step " << step;
            }
            freed[k].erase(at);
            ++liveInBlock[k][BlockOf(p)];
            const auto mark = static_cast<unsigned char>(rng());
            std::memset(p, mark, kSizes[k]);
            live.push_back({p, kSizes[k], mark});
        } else {
            const std::size_t i = rng() % live.size();
            const Live l = live[i];
            live[i] = live.back();
            live.pop_back();
            const auto* b = static_cast<const unsigned char*>(l.p);
            for (std::size_t j = 0; j < l.bytes; ++j) ASSERT_EQ(b[j], l.mark) << "step " << step;
            const std::size_t c = l.bytes == kSizes[0] ? 0 : 1;
            pool.Free(l.p, l.bytes);
            const std::uintptr_t block = BlockOf(l.p);
            if (--liveInBlock[c][block] == 0) {
                liveInBlock[c].erase(block);
                std::erase_if(freed[c], [&](std::uintptr_t a) {
                    return (a & ~(SmallObjectPool::kBlockBytes - 1)) == block;
                });
            } else {
                freed[c].insert(reinterpret_cast<std::uintptr_t>(l.p));
            }
        }
        const std::size_t holding = liveInBlock[0].size() + liveInBlock[1].size();
        ASSERT_GE(pool.mappedBlocks(), holding);
        if (step % 500 == 0) {
            pool.ReturnSpareBlocks();
            ASSERT_EQ(pool.mappedBlocks(), holding) << "step " << step;
        }
    }
    for (const Live& l : live) pool.Free(l.p, l.bytes);
}

}  // namespace
