#include "engine/scene/object.h"

#include <memory>
#include <new>
#include <vector>

namespace eng {
namespace {

// Lifetimes come from blocks of many, so each costs its own few bytes and not an allocation.
// A freed one is reused by the next handle's object.
union LifetimeSlot {
    Lifetime life;
    LifetimeSlot* next;
    LifetimeSlot() : next(nullptr) {}
};

struct LifetimePool {
    static constexpr std::size_t kBlock = 1024;
    std::vector<std::unique_ptr<LifetimeSlot[]>> blocks;
    LifetimeSlot* free = nullptr;

    LifetimeSlot* Take() {
        if (!free) {
            blocks.push_back(std::make_unique<LifetimeSlot[]>(kBlock));
            LifetimeSlot* block = blocks.back().get();
            for (std::size_t i = 0; i < kBlock; ++i) block[i].next = i + 1 < kBlock ? &block[i + 1] : nullptr;
            free = block;
        }
        LifetimeSlot* slot = free;
        free = slot->next;
        return slot;
    }
    void Give(LifetimeSlot* slot) {
        slot->next = free;
        free = slot;
    }
};

// Never destroyed: an object of a static may end after the pool would have.
LifetimePool& Pool() {
    static LifetimePool* pool = new LifetimePool;
    return *pool;
}

}  // namespace

Lifetime* Lifetime::Make() {
    LifetimeSlot* slot = Pool().Take();
    return new (&slot->life) Lifetime;
}

void Lifetime::Free(Lifetime* life) { Pool().Give(reinterpret_cast<LifetimeSlot*>(life)); }

}  // namespace eng
