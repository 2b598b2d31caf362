#include "engine/physics/candidate_lists.h"

#include <algorithm>

namespace eng {

void CandidateLists::Link(std::uint32_t a, std::uint32_t b) {
    if (lists_.size() <= std::max(a, b)) lists_.resize(std::max(a, b) + 1);
    lists_[a].push_back(b);
    lists_[b].push_back(a);
}

void CandidateLists::Unlink(std::uint32_t slot) {
    if (slot >= lists_.size()) return;
    for (std::uint32_t other : lists_[slot]) {
        std::vector<std::uint32_t>& list = lists_[other];
        *std::find(list.begin(), list.end(), slot) = list.back();
        list.pop_back();
    }
    lists_[slot].clear();
}

void CandidateLists::Clear() {
    for (std::vector<std::uint32_t>& list : lists_) list.clear();
}

}  // namespace eng
