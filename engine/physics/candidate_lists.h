#pragma once
// Which colliders might touch: by slot, the slots whose grown bounds overlap its own, kept on
// both sides. A collider that moves inside its grown bounds keeps its list, so its pair search
// tests only those instead of walking the grid again; one that leaves them is listed anew.
#include <cstdint>
#include <vector>

namespace eng {

class CandidateLists {
public:
    // a and b are not listed with each other yet.
    void Link(std::uint32_t a, std::uint32_t b);
    // Takes the slot out of every list, its own emptied.
    void Unlink(std::uint32_t slot);
    void Clear();
    const std::vector<std::uint32_t>& Of(std::uint32_t slot) const {
        static const std::vector<std::uint32_t> none;
        return slot < lists_.size() ? lists_[slot] : none;
    }

private:
    std::vector<std::vector<std::uint32_t>> lists_;  // by slot
};

}  // namespace eng
