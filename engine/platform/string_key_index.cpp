/*
 * Finds a string's place in a list by linear probing over packed hash-and-place words. The caller
 * passes the same list each time, and AddLast and Erase must follow its changes in step, since
 * matches are confirmed against its strings.
 */
#include "engine/platform/string_key_index.h"

#include <functional>

namespace eng {

std::uint32_t StringKeyIndex::HashOf(std::string_view key) {
    const std::size_t h = std::hash<std::string_view>{}(key);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

std::size_t StringKeyIndex::Find(std::string_view key, const std::vector<std::string>& keys) const {
    // Before the first key there are no slots, and the mask below would be meaningless.
    if (used_ == 0) return npos;
    const std::uint32_t hash = HashOf(key);
    const std::size_t mask = slots_.size() - 1;
    // At least half of the slots are empty, so the probe ends.
    for (std::size_t i = Home(hash);; i = (i + 1) & mask) {
        const std::uint64_t slot = slots_[i];
        if (slot == 0) return npos;
        if (HashIn(slot) == hash && keys[PlaceIn(slot)] == key) return PlaceIn(slot);
    }
}

void StringKeyIndex::AddLast(const std::vector<std::string>& keys) {
    // 16 slots take 8 keys; the ninth doubles them to 32.
    if ((used_ + 1) * 2 > slots_.size()) Grow();
    Put(Slot(HashOf(keys.back()), keys.size() - 1));
    ++used_;
}

void StringKeyIndex::Put(std::uint64_t slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Home(HashIn(slot));
    while (slots_[i] != 0) i = (i + 1) & mask;
    slots_[i] = slot;
}

void StringKeyIndex::Grow() {
    std::vector<std::uint64_t> old(slots_.empty() ? 16 : slots_.size() * 2);
    old.swap(slots_);
    // The hash kept in each slot is enough to place it again without reading the strings.
    for (std::uint64_t slot : old)
        if (slot != 0) Put(slot);
}

void StringKeyIndex::Erase(std::size_t place, const std::vector<std::string>& keys) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Home(HashOf(keys[place]));
    while (PlaceIn(slots_[hole]) != place) hole = (hole + 1) & mask;
    // Those after it in its run that may stand in the hole move back, so no search stops short.
    for (std::size_t i = (hole + 1) & mask; slots_[i] != 0; i = (i + 1) & mask) {
        const std::size_t home = Home(HashIn(slots_[i]));
        // The search path may wrap past the end. With 16 slots, hole 14 and i 1, a key with home
        // 15 stays, while one with home 14 moves back.
        const bool homeAfterHole = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (homeAfterHole) continue;
        slots_[hole] = slots_[i];
        hole = i;
    }
    slots_[hole] = 0;
    --used_;
    for (std::uint64_t& slot : slots_)
        if (slot != 0 && PlaceIn(slot) > place) --slot;
}

void StringKeyIndex::Clear() {
    slots_ = {};
    used_ = 0;
}

}  // namespace eng
