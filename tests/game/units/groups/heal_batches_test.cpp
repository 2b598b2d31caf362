// How a group's hurt or tired workers are shared over the houses' lines: the eligible workers are
// numbered 0.. in list order and batches take from the back, so "3, 2" is the last two workers.
// Nobody eligible is ever left out: whoever no line takes waits for a house.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/units/groups/heal_batches.h"

using game::Heal_Batches;

namespace {

struct Case {
    const char* name;
    std::vector<Heal_Batches::House_Room> houses;  // sorted emptiest first
    int eligible;
    std::vector<Heal_Batches::Batch> batches;
    std::vector<int> waiting;
};

std::string Show(const std::vector<Heal_Batches::Batch>& batches) {
    std::string s;
    for (const auto& b : batches) {
        s += "house " + std::to_string(b.house) + ":";
        for (int w : b.workers) s += " " + std::to_string(w);
        s += "; ";
    }
    return s;
}

TEST(HealBatchesTest, SharesTheEligibleWorkersOverTheLinesAndNobodyIsLeftOut) {
    // With houseMaxQueuing 3: a house with 0 assigned has 3 free places, with 2 assigned 1.
    const Case cases[] = {
        {"two houses holding 0 and 2, four workers: a share of 2, then the emptier fills up",
         {{3, false}, {1, false}}, 4, {{0, {3, 2, 0}}, {1, {1}}}, {}},
        {"the same with a fifth worker: one waits", {{3, false}, {1, false}}, 5, {{0, {4, 3, 1}}, {1, {2}}}, {0}},
        {"one house with two free places, five workers: the last two queue, the rest wait",
         {{2, false}}, 5, {{0, {4, 3}}}, {0, 1, 2}},
        {"one full house: everybody waits", {{0, true}}, 3, {}, {0, 1, 2}},
        {"one house with no free place left but a line not full: one goes anyway", {{0, false}}, 2, {{0, {1}}},
         {0}},
        {"three houses, two workers (a share of 0): one each, the third an empty batch",
         {{3, false}, {3, false}, {3, false}}, 2, {{0, {1}}, {1, {0}}, {2, {}}}, {}},
        {"a full house gets no batch", {{3, true}, {3, false}}, 2, {{1, {1, 0}}}, {}},
        {"every line full: everybody waits", {{1, true}, {1, true}}, 3, {}, {0, 1, 2}},
        {"one worker: the first line not full", {{1, true}, {2, false}, {3, false}}, 1, {{1, {0}}}, {}},
        {"one worker, every line full: it waits", {{1, true}}, 1, {}, {0}},
        {"nobody eligible: nothing", {{3, false}}, 0, {}, {}},
        {"no house: everybody waits (no division by zero houses)", {}, 2, {}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Heal_Batches plan = Heal_Batches::Plan(c.houses, c.eligible);
        EXPECT_EQ(Show(plan.batches), Show(c.batches));
        EXPECT_EQ(plan.waiting, c.waiting);
        // Every eligible worker is in exactly one batch or waiting.
        std::vector<int> seen(static_cast<std::size_t>(c.eligible), 0);
        for (const auto& b : plan.batches)
            for (int w : b.workers) ++seen[static_cast<std::size_t>(w)];
        for (int w : plan.waiting) ++seen[static_cast<std::size_t>(w)];
        EXPECT_EQ(seen, std::vector<int>(static_cast<std::size_t>(c.eligible), 1));
    }
}

}  // namespace
