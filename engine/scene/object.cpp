#include "engine/scene/object.h"

#include <memory>
#include <new>
#include <vector>

namespace eng {
namespace {

// Lifetimes come from blocks of many, so each costs its own few bytes and not an allocation.
// A freed one is reused by the next handle's object. The free ones are kept as a stack of
// addresses rather than a list threaded through the slots: a start takes tens of thousands,
// and following a list through slots freed in scattered order stalls on each one in turn.
struct LifetimePool {
    static constexpr std::size_t kBlock = 1024;
    std::vector<std::unique_ptr<Lifetime[]>> blocks;
    std::vector<Lifetime*> free;

    Lifetime* Take() {
        if (free.empty()) {
            blocks.push_back(std::make_unique<Lifetime[]>(kBlock));
            Lifetime* block = blocks.back().get();
            free.reserve(blocks.size() * kBlock);
            // Highest first, so that the block is handed out in address order.
            for (std::size_t i = kBlock; i-- > 0;) free.push_back(&block[i]);
        }
        Lifetime* life = free.back();
        free.pop_back();
        return life;
    }
    void Give(Lifetime* life) { free.push_back(life); }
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
