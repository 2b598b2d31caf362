/*
 * Checks the plain functions that turn a node's hit points per state into its sprites, its total,
 * its current state and its start damage. The last entry of such a list stands for the finished
 * state, so its points are never worked off, and the total, the sector and the start damage all
 * follow that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/node_state_rules.h"
#include "tests/support/log_capture.h"

using namespace game;

namespace {

// With fewer states than four the sprites are taken from the end, so the finished look is kept;
// with more, some repeat in order. The fifth source sprite is never used.
TEST(NodeStateRules, SpriteArrayHasOneEntryPerState) {
    const std::vector<std::string> src = {"s0", "s1", "s2", "s3", "extra"};
    struct Case {
        int n;
        std::vector<std::string> expected;
    } cases[] = {
        {4, {"s0", "s1", "s2", "s3"}},
        {6, {"s0", "s0", "s1", "s1", "s2", "s3"}},
        {5, {"s0", "s1", "s2", "s2", "s3"}},
        {2, {"s2", "s3"}},
        {1, {"s3"}},
        {0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildStateSprites(src, c.n), c.expected) << "n = " << c.n;
}

TEST(NodeStateRules, ShortSpriteSourceRepeatsItsLastSpriteAndSaysSo) {
    testing_support::LogCapture log;
    EXPECT_EQ(BuildStateSprites(std::vector<std::string>{"a", "b"}, 4), (std::vector<std::string>{"a", "b", "b", "b"}));
    EXPECT_TRUE(log.Contains("needs 4"));
    EXPECT_EQ(BuildStateSprites(std::vector<std::string>{}, 2), (std::vector<std::string>{"", ""}));
}

// 3 + 4 + 5 gives 12; the 9 of the last state is left out.
TEST(NodeStateRules, HitPointsLeaveOutTheLastState) {
    const std::vector<int> hits = {3, 4, 5, 9};
    EXPECT_EQ(StatesMaxHp(hits), 12);
    EXPECT_EQ(StatesMaxHp(std::vector<int>{7}), 0);  // one state: finished from the start
}

// The states end at 3, 7 and 12, and a multiplier of 2 moves the first two ends to 6 and 14.
// Reaching an end exactly counts as passed, and damage beyond the last end stays at sector 3.
TEST(NodeStateRules, SectorCountsStatesFullyPassed) {
    const std::vector<int> hits = {3, 4, 5, 9};
    struct Case {
        float damage;
        int multiplier;
        int sector;
    } cases[] = {
        {0, 1, 0}, {2.9f, 1, 0}, {3, 1, 1}, {6.5f, 1, 1}, {7, 1, 2}, {11.9f, 1, 2}, {12, 1, 3}, {50, 1, 3},
        {5.9f, 2, 0}, {6, 2, 1}, {14, 2, 2},  // a farm plot at tier 1 needs twice the work per state
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatesSector(c.damage, hits, c.multiplier), c.sector) << c.damage << " x" << c.multiplier;
}

TEST(NodeStateRules, StartDamageIsTheWorkBeforeTheWinningState) {
    const std::vector<int> hits = {3, 4, 5, 9};
    const std::vector<float> chances = {10, 10, 10, 10};
    eng::Random random;
    // Draws in [0, 100]: a unit value v gives 100 v.
    random.QueueValues({0.5f, 0.05f});
    // The first draw, 50, misses the chance of 10 and the second, 5, wins, so the node starts with
    // the first state's 3 points done.
    EXPECT_EQ(StatesStartDamage(hits, chances, random), 3);
    random.QueueValues({0.5f, 0.5f, 0.5f, 0.1f});
    // A draw of 10 against a chance of 10 still wins, and the work before the last state is 3 + 4
    // + 5.
    EXPECT_EQ(StatesStartDamage(hits, chances, random), 12);  // the last state: a stump from the start
    random.QueueValues({0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(StatesStartDamage(hits, chances, random), 0);  // none won
}

}  // namespace
