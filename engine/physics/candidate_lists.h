#pragma once
// Which colliders might touch: by slot, the slots whose grown bounds overlap its own, kept on
// both sides. A collider that moves inside its grown bounds keeps its list, so its pair search
// tests only those instead of walking the grid again; one that leaves them is listed anew.
//
// Most lists hold none or one, so each slot keeps a few in place, four lists to a cache line, and
// only a longer list lies apart (all of it then): a search or an unlink reads one dense line
// where a list of its own cost two lines far apart.
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

class CandidateLists {
public:
    // a and b are not listed with each other yet.
    void Link(std::uint32_t a, std::uint32_t b);
    // Takes the slot out of every list, its own emptied.
    void Unlink(std::uint32_t slot);
    void Clear();
    std::span<const std::uint32_t> Of(std::uint32_t slot) const {
        if (slot >= lists_.size()) return {};
        return {Slots(slot), lists_[slot].size};
    }

private:
    static constexpr std::uint32_t kInPlace = 3;
    struct alignas(16) List {
        std::uint32_t size = 0;
        std::uint32_t inPlace[kInPlace] = {};  // the list while it is this short
    };
    const std::uint32_t* Slots(std::uint32_t slot) const {
        return lists_[slot].size <= kInPlace ? lists_[slot].inPlace : longer_[slot].data();
    }
    void Add(std::uint32_t to, std::uint32_t slot);
    // The last one takes its place.
    void Erase(std::uint32_t from, std::uint32_t slot);

    std::vector<List> lists_;                           // by slot
    std::vector<std::vector<std::uint32_t>> longer_;    // by slot: the lists longer than kInPlace
};

}  // namespace eng
