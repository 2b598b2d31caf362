/*
 * Steps a 64-bit state by multiply-and-add and turns it into 32-bit outputs, which become unit
 * floats, ranges and points. Whole-number ranges try the queued ints first, then the queued unit
 * values, then the generator. The float range and the two point draws go through Value(), so
 * queued unit values steer them too. Seed() leaves the queues alone, which is why the global reset
 * clears them separately.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/static_registry.h"

namespace eng {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Stream selector; any odd increment gives a full-period sequence.
constexpr std::uint64_t kStream = 0xDA3E39CB94B95BDBULL;
constexpr float kUnitScale = 1.0f / 16777215.0f;  // 24 bits onto [0, 1] with 1 reachable

struct GlobalRandom {
    Random random;
    GlobalRandom() {
        // Registered when Global() is first called, since the static is built there; before that
        // there is no state to reset.
        StaticRegistry::Register([this] {
            random.Seed(Random::kDefaultSeed);
            random.ClearQueues();
        });
    }
};

}  // namespace

Random& Random::Global() {
    static GlobalRandom global;
    return global.random;
}

void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    increment_ = (kStream << 1u) | 1u;
    // From state 0 this step leaves just the increment in the state; the seed is added to that and
    // the second step mixes it in.
    NextUint();
    state_ += seed;
    NextUint();
}

std::uint32_t Random::NextUint() {
    // The output is made from the state before the step.
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask covers rot = 0, where a shift by 32 would be undefined; it becomes a shift by 0 and
    // the word comes out unrotated.
    return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
}

float Random::Value() {
    if (!queuedValues_.empty()) {
        float v = queuedValues_.front();
        queuedValues_.pop_front();
        // NaN would pass through clamp unchanged, so it is turned into 0 first.
        return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    }
    return static_cast<float>(NextUint() >> 8) * kUnitScale;
}

float Random::Range(float min, float max) {
    const float t = Value();
    // Returns the exact end, as min + (max - min) can round to a neighbour of max.
    if (t >= 1.0f) return max;
    // Rounding must not step outside the two ends.
    return std::clamp(min + (max - min) * t, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Subtracted in 64 bits, because the span of two ints can overflow int; the widest, 2^32 - 1,
    // still fits the unsigned count.
    const auto count = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    if (!queuedInts_.empty()) {
        int v = queuedInts_.front();
        queuedInts_.pop_front();
        return std::clamp(v, min, maxExclusive - 1);
    }
    if (!queuedValues_.empty()) {
        // With count 10, a queued 0.5 gives step 5, and 1.0 gives 10, which the min below cuts to
        // 9.
        const auto step = static_cast<std::uint32_t>(std::floor(static_cast<double>(Value()) * count));
        return static_cast<int>(min + static_cast<std::int64_t>(std::min(step, count - 1)));
    }
    // Lemire's multiply-and-reject: unbiased for every count.
    std::uint64_t m = static_cast<std::uint64_t>(NextUint()) * count;
    if (static_cast<std::uint32_t>(m) < count) {
        // This is 2^32 mod count: for count 6 it is 4, so low halves 0 to 3 are drawn again. It is
        // below count, so the outer test spares most draws the division.
        const std::uint32_t threshold = (0u - count) % count;
        while (static_cast<std::uint32_t>(m) < threshold) m = static_cast<std::uint64_t>(NextUint()) * count;
    }
    return static_cast<int>(min + static_cast<std::int64_t>(m >> 32));
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 p{Value() * 2 - 1, Value() * 2 - 1, Value() * 2 - 1};
        // Corners of the cube are thrown away, so one point may use up several triples of draws,
        // queued ones included.
        if (p.SqrLength() <= 1.0f) return p;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        Vec2 p{Value() * 2 - 1, Value() * 2 - 1};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

void Random::QueueValues(const std::vector<float>& values) {
    queuedValues_.insert(queuedValues_.end(), values.begin(), values.end());
}

void Random::QueueInts(const std::vector<int>& values) {
    queuedInts_.insert(queuedInts_.end(), values.begin(), values.end());
}

void Random::ClearQueues() {
    queuedValues_.clear();
    queuedInts_.clear();
}

}  // namespace eng
