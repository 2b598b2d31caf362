#pragma once
// The game's random numbers: a PCG32 generator with our own mapping to ranges. Each instance
// is seeded on its own; Random::Global() is the shared one, back to kDefaultSeed after
// StaticRegistry::ResetAll(). Tests may queue exact values that the next draws return before
// the generator is asked again.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5EED5EEDULL;

    explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }
    static Random& Global();

    // Restarts the sequence; the same seed gives the same draws.
    void Seed(std::uint64_t seed);

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included (also when max < min).
    float Range(float min, float max);
    // Uniform whole number in [min, maxExclusive); min, drawing nothing, when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Uniform point in the ball or disc of radius 1.
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

    // Unit values (clamped to [0, 1]) returned by the next Value() draws, and so driving the
    // float and whole-number ranges: v maps to min + (max - min) * v, and to
    // min + floor(v * count) (the top one for v = 1) for whole numbers.
    void QueueValues(const std::vector<float>& values);
    // Results of the next whole-number Range() draws, before queued unit values; each is
    // clamped into the range asked for.
    void QueueInts(const std::vector<int>& values);
    void ClearQueues();

    // The next raw 32 bits of the generator (queues do not apply).
    std::uint32_t NextUint();

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
    std::deque<float> queuedValues_;
    std::deque<int> queuedInts_;
};

}  // namespace eng
