/*
 * Keeps one neighbour list per slot, with each pair on both sides. Unlink depends on that
 * symmetry: it walks the slot's own list to find the others that name it.
 */
#include "engine/physics/candidate_lists.h"

#include <algorithm>

namespace eng {

void CandidateLists::Link(std::uint32_t a, std::uint32_t b) {
    if (lists_.size() <= std::max(a, b)) {
        lists_.resize(std::max(a, b) + 1);
        longer_.resize(lists_.size());
    }
    Add(a, b);
    Add(b, a);
}

void CandidateLists::Unlink(std::uint32_t slot) {
    if (slot >= lists_.size()) return;
    // Erase changes only the other slots' lists, so the span being walked stays valid as long as
    // no slot is linked to itself.
    for (std::uint32_t other : Of(slot)) Erase(other, slot);
    lists_[slot].size = 0;
    longer_[slot].clear();
}

void CandidateLists::Clear() {
    for (List& list : lists_) list.size = 0;
    for (std::vector<std::uint32_t>& list : longer_) list.clear();
}

void CandidateLists::Add(std::uint32_t to, std::uint32_t slot) {
    List& list = lists_[to];
    if (list.size < kInPlace) {
        list.inPlace[list.size++] = slot;
        return;
    }
    std::vector<std::uint32_t>& longer = longer_[to];
    // The fourth entry moves the whole list, since Slots reads only the vector once size passes
    // kInPlace.
    if (list.size == kInPlace) longer.assign(list.inPlace, list.inPlace + kInPlace);
    longer.push_back(slot);
    ++list.size;
}

// The slot must be in the list, as the search result is written through unchecked. Order is not
// kept.
void CandidateLists::Erase(std::uint32_t from, std::uint32_t slot) {
    List& list = lists_[from];
    if (list.size <= kInPlace) {
        *std::find(list.inPlace, list.inPlace + list.size, slot) = list.inPlace[list.size - 1];
        --list.size;
        return;
    }
    std::vector<std::uint32_t>& longer = longer_[from];
    *std::find(longer.begin(), longer.end(), slot) = longer.back();
    longer.pop_back();
    if (--list.size > kInPlace) return;
    // Falling from four to three brings the list back in place, where Slots now looks.
    std::copy(longer.begin(), longer.end(), list.inPlace);
    longer.clear();
}

}  // namespace eng
