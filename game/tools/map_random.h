#pragma once
// A small PCG32 for the map generator, so a seed always gives the same layout.
// To be replaced by the engine's generator once it exists; the committed layouts are frozen
// either way, since the generator runs only when a new world is laid out.
#include <cstdint>

namespace game {

class Map_Random {
public:
    explicit Map_Random(std::uint64_t seed) {
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + kIncrement;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // A whole number from 0 to n - 1 without modulo bias; 0 when n is 0.
    std::uint32_t Below(std::uint32_t n) {
        if (n == 0) return 0;
        std::uint32_t limit = (0u - n) % n;
        for (;;) {
            std::uint32_t r = Next();
            if (r >= limit) return r % n;
        }
    }

    // A value in [lo, hi].
    float Range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next() >> 8) / 16777215.0f; }

private:
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
    std::uint64_t state_ = 0;
};

}  // namespace game
