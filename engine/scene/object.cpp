#include "engine/scene/object.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace eng {
namespace {

// Lifetimes come from blocks of many, so each costs its own few bytes and not an allocation.
// A freed one is reused by a later handle's object, the lowest free one first: after a world
// ends its lifetimes lie free all over the blocks, and the next world's thousands then fill them
// in address order, line after line, instead of each waiting on a cache miss somewhere else.
struct alignas(8192) LifetimeBlock {
    static constexpr std::size_t kWords = 16, kSlots = 1000;  // fits the block's 8 KB with its map
    std::uint64_t free[kWords] = {};                          // a set bit is a free slot
    std::size_t index = 0;                                    // its place in the pool
    Lifetime slots[kSlots];

    static LifetimeBlock& Of(Lifetime* life) {
        return *reinterpret_cast<LifetimeBlock*>(reinterpret_cast<std::uintptr_t>(life) & ~std::uintptr_t{8191});
    }
    Lifetime* TakeFree() {
        for (std::uint64_t& word : free)
            if (word) {
                const int bit = std::countr_zero(word);
                word &= word - 1;
                return &slots[static_cast<std::size_t>(&word - free) * 64 + static_cast<std::size_t>(bit)];
            }
        return nullptr;
    }
    void Give(Lifetime* life) {
        const auto slot = static_cast<std::size_t>(life - slots);
        free[slot / 64] |= std::uint64_t{1} << (slot % 64);
    }
};
static_assert(sizeof(LifetimeBlock) == 8192 && LifetimeBlock::kSlots <= LifetimeBlock::kWords * 64);

struct LifetimePool {
    std::vector<std::unique_ptr<LifetimeBlock>> blocks;
    std::size_t lowest = 0;  // no block below it has a free slot

    Lifetime* Take() {
        for (; lowest < blocks.size(); ++lowest)
            if (Lifetime* life = blocks[lowest]->TakeFree()) return life;
        auto& block = blocks.emplace_back(std::make_unique<LifetimeBlock>());
        block->index = blocks.size() - 1;
        for (std::size_t i = 1; i < LifetimeBlock::kSlots; ++i) block->Give(&block->slots[i]);
        return &block->slots[0];
    }
    void Give(Lifetime* life) {
        LifetimeBlock& block = LifetimeBlock::Of(life);
        block.Give(life);
        lowest = std::min(lowest, block.index);
    }
};

// Never destroyed: an object of a static may end after the pool would have.
LifetimePool& Pool() {
    static LifetimePool* pool = new LifetimePool;
    return *pool;
}

}  // namespace

Lifetime* Lifetime::Make() { return new (Pool().Take()) Lifetime; }

void Lifetime::Free(Lifetime* life) { Pool().Give(life); }

}  // namespace eng
