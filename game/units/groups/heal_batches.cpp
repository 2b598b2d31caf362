/*
 * Splits the eligible workers, given as indices, among the houses that are not full. A single
 * worker or a single house is handled directly; several houses first get an even share each and
 * are then filled up in order, and whoever is left waits.
 */
#include "game/units/groups/heal_batches.h"

#include <algorithm>

namespace game {
namespace {

// The eligible workers not yet taken, taken from the back.
struct Pool {
    int left;
    bool Empty() const { return left <= 0; }
    // Hands out the highest index left, so the untaken ones are always 0 to left - 1, which the
    // waiting loops rely on.
    int Take() { return --left; }
};

int Size(const Heal_Batches::Batch& b) { return static_cast<int>(b.workers.size()); }

}  // namespace

Heal_Batches Heal_Batches::Plan(const std::vector<House_Room>& houses, int eligible) {
    Heal_Batches plan;
    Pool pool{std::max(0, eligible)};
    const int houseCount = static_cast<int>(houses.size());
    if (houseCount == 0 || pool.Empty()) {
        for (int i = 0; i < pool.left; ++i) plan.waiting.push_back(i);
        return plan;
    }
    if (pool.left == 1) {
        for (int h = 0; h < houseCount && !pool.Empty(); ++h)
            if (!houses[h].isFull) plan.batches.push_back({h, {pool.Take()}});
    } else if (houseCount == 1) {
        if (!houses[0].isFull) {
            Batch b{0, {}};
            do b.workers.push_back(pool.Take());
            while (!pool.Empty() && Size(b) < houses[0].freePlaces);
            plan.batches.push_back(std::move(b));
        }
    } else {
        // With 7 workers and houses of 5 and 2 free places the share is 3: they take 3 and 2, then
        // the second pass gives the first house the last 2.
        const int share = pool.left / houseCount;
        for (int h = 0; h < houseCount; ++h) {
            if (houses[h].isFull) continue;
            Batch b{h, {}};
            if (!pool.Empty()) b.workers.push_back(pool.Take());
            while (!pool.Empty() && Size(b) < share && Size(b) < houses[h].freePlaces) b.workers.push_back(pool.Take());
            plan.batches.push_back(std::move(b));
        }
        for (Batch& b : plan.batches)
            while (!pool.Empty() && Size(b) < houses[b.house].freePlaces) b.workers.push_back(pool.Take());
    }
    // Left over (every line full, or more workers than places): they wait for a house.
    for (int i = 0; i < pool.left; ++i) plan.waiting.push_back(i);
    return plan;
}

}  // namespace game
