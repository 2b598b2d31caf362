#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/render/channel_byte.h"

namespace {

// The byte the channel was always stored as.
std::uint8_t ByLround(float v) { return static_cast<std::uint8_t>(std::lround(eng::Clamp01(v) * 255.0f)); }

// Values whose scaled channel lies at or a float step around a half, where a rounding that adds
// a half and cuts goes wrong, and values the clamp takes in.
TEST(ChannelByteTest, RoundsAsLroundAtHalvesAndTheirNeighbours) {
    for (int b = 0; b < 255; ++b) {
        const float half = (static_cast<float>(b) + 0.5f) / 255.0f;
        for (const float v : {half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0f)}) EXPECT_EQ(eng::ChannelByte(v), ByLround(v)) << v;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float v : {0.0f, -0.0f, -1.0f, 0.49999997f / 255.0f, 1.0f, 1.5f, nan,
                          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(eng::ChannelByte(v), ByLround(v)) << v;
}

// Every float from 0 to 1 the fog's shade and masks write, at a fine step.
TEST(ChannelByteTest, MatchesLroundAcrossTheRange) {
    for (int i = 0; i <= 1 << 20; ++i) {
        const float v = static_cast<float>(i) / static_cast<float>(1 << 20);
        ASSERT_EQ(eng::ChannelByte(v), ByLround(v)) << v;
    }
}

}  // namespace
