/*
 * A small ring of lookup answers: Keep writes at next_ and wraps round, while Find scans the
 * entries in use.
 */
#include "engine/nav/nav_nearest_memo.h"

#include <bit>

namespace eng {

// The pointer leads into entries_, so a later Keep can overwrite what it shows.
const NavNearestMemo::Answer* NavNearestMemo::Find(float x, float z, float maxDistance) const {
    const std::uint32_t bx = std::bit_cast<std::uint32_t>(x), bz = std::bit_cast<std::uint32_t>(z),
                        br = std::bit_cast<std::uint32_t>(maxDistance);
    for (int i = 0; i < count_; ++i) {
        const Entry& e = entries_[static_cast<std::size_t>(i)];
        // Bits are compared, so 0.0 and -0.0 count as different points.
        if (e.x == bx && e.z == bz && e.reach == br) return &e.answer;
    }
    return nullptr;
}

void NavNearestMemo::Keep(float x, float z, float maxDistance, const Answer& answer) {
    Entry& e = entries_[static_cast<std::size_t>(next_)];
    e = {std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(z), std::bit_cast<std::uint32_t>(maxDistance), answer};
    next_ = (next_ + 1) % kSize;
    if (count_ < kSize) ++count_;
}

}  // namespace eng
