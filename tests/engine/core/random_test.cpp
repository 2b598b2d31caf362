#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/static_registry.h"

using eng::Random;

namespace {

std::vector<std::uint32_t> Draws(Random& r, int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.NextUint());
    return out;
}

TEST(RandomTest, SameSeedSameSequenceAndReseedRestartsIt) {
    Random a(42), b(42), c(43);
    const auto first = Draws(a, 64);
    EXPECT_EQ(first, Draws(b, 64));
    EXPECT_NE(first, Draws(c, 64));
    a.Seed(42);
    EXPECT_EQ(first, Draws(a, 64));
}

// The sequence of a seed is part of what makes replays and tests stable: pin it.
TEST(RandomTest, SequenceOfASeedIsFixed) {
    Random r(1);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) rolls.push_back(r.Range(0, 100));
    EXPECT_EQ(rolls, (std::vector<int>{93, 69, 96, 64, 30, 76, 12, 51}));
}

TEST(RandomTest, IntRangeExcludesTopAndReachesEveryValue) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, IntRangeWithoutRoomGivesMin) {
    Random r(7);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 1), 5);
    // Extreme bounds neither overflow nor leave the range.
    for (int i = 0; i < 100; ++i) {
        int v = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(v, std::numeric_limits<int>::max());
    }
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
    Random r(9);
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = r.Range(-0.1f, 0.3f);
        ASSERT_GE(v, -0.1f);
        ASSERT_LE(v, 0.3f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(lo, -0.09f);
    EXPECT_GT(hi, 0.29f);
}

TEST(RandomTest, QueuedValuesDriveTheMappingsBeforeTheGenerator) {
    Random r(3);
    Random untouched(3);
    r.QueueValues({0.0f, 1.0f, 0.25f, 0.5f, 0.999f, 1.0f, 2.0f});
    EXPECT_FLOAT_EQ(r.Range(-1.0f, 1.0f), -1.0f);  // float range: both ends exactly
    EXPECT_FLOAT_EQ(r.Range(-1.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(r.Range(10.0f, 20.0f), 12.5f);
    EXPECT_EQ(r.Range(0, 4), 2);   // 0.5 of 4
    EXPECT_EQ(r.Range(0, 4), 3);   // 0.999 of 4
    EXPECT_EQ(r.Range(0, 4), 3);   // 1.0 gives the top value, never maxExclusive
    EXPECT_FLOAT_EQ(r.Value(), 1.0f);  // out of [0, 1] is clamped
    // The queue is used up: back to the generator, which has not moved.
    EXPECT_EQ(r.NextUint(), untouched.NextUint());
}

TEST(RandomTest, QueuedIntsComeFirstAndAreClampedIntoTheRange) {
    Random r(3);
    r.QueueValues({0.75f});
    r.QueueInts({2, 9, -4});
    EXPECT_EQ(r.Range(0, 10), 2);
    EXPECT_EQ(r.Range(0, 5), 4);
    EXPECT_EQ(r.Range(0, 5), 0);
    EXPECT_EQ(r.Range(0, 4), 3);  // then the queued unit value
}

TEST(RandomTest, PointsLieInsideTheUnitBallAndDisc) {
    Random r(11);
    eng::Vec3 sum;
    for (int i = 0; i < 2000; ++i) {
        eng::Vec3 p = r.InsideUnitSphere();
        ASSERT_LE(p.SqrLength(), 1.0f);
        sum += p;
        ASSERT_LE(r.InsideUnitCircle().SqrLength(), 1.0f);
    }
    EXPECT_LT((sum / 2000.0f).Length(), 0.1f);  // centred, not skewed to a corner

    // Queued values: a corner of the cube is rejected and the next point taken.
    r.QueueValues({1, 1, 1, 0.5f, 0.5f, 1});
    eng::Vec3 p = r.InsideUnitSphere();
    EXPECT_EQ(p, eng::Vec3(0, 0, 1));
}

TEST(RandomTest, GlobalGoesBackToTheDefaultSeedOnReset) {
    Random::Global().Seed(999);
    Random::Global().QueueValues({0.5f});
    eng::StaticRegistry::ResetAll();
    Random fresh;
    EXPECT_EQ(Draws(Random::Global(), 16), Draws(fresh, 16));
}

}  // namespace
