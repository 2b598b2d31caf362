// Which features become ready: a day waits for the day before unless its row is one of the
// features that never wait, a row's day is read from its trigger, and a name readies once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "support/driver.h"
#include "support/log_capture.h"

namespace {

using game::Daily_Unlocks;
using game::Unlock_List;

Unlock_List::Data Row(const char* feature, const char* trigger, bool isUse = true) {
    Unlock_List::Data r;
    r.isUse = isUse;
    r.unlockFeature = feature;
    r.trigger = trigger;
    return r;
}

struct Ready_Case {
    const char* what;
    std::vector<Unlock_List::Data> rows;
    std::vector<std::string> unlocked;
    const char* name;
    bool readied;
};

class DailyUnlockRules : public ::testing::TestWithParam<Ready_Case> {
protected:
    testing_support::Driver driver;  // statics reset around each case
    testing_support::LogCapture log;
};

TEST_P(DailyUnlockRules, ReadiesOnlyWhatTheDayChainAllows) {
    const Ready_Case& c = GetParam();
    Unlock_List list;
    list.datas = c.rows;
    game::Save save;
    save.unlockedFeatures = c.unlocked;
    std::vector<std::string> raised;
    Daily_Unlocks::onReadyToUnlock.Add([&](const std::string& f) { raised.push_back(f); });
    Daily_Unlocks::ReadyToUnlock(save, list, c.name);
    const std::vector<std::string> expected = c.readied ? std::vector<std::string>{c.name} : std::vector<std::string>{};
    EXPECT_EQ(save.readyToUnlockedFeatures, expected);
    EXPECT_EQ(raised, expected);
}

const std::vector<Unlock_List::Data> kChain = {Row("miner", "day 1"), Row("stamina", "day 2"), Row("boar", "day 3"),
                                               Row("iap", "day 5"), Row("explorer", "Day 6"), Row("museum", "day 7")};

INSTANTIATE_TEST_SUITE_P(
    Cases, DailyUnlockRules,
    ::testing::Values(
        Ready_Case{"day one never waits", kChain, {}, "miner", true},
        Ready_Case{"a day waits for the previous day's feature", kChain, {"miner"}, "boar", false},
        Ready_Case{"and comes once it is unlocked", kChain, {"miner", "stamina"}, "boar", true},
        Ready_Case{"the explorer's day does not wait", kChain, {}, "explorer", true},
        Ready_Case{"nor the museum's, nor stamina's", kChain, {}, "museum", true},
        Ready_Case{"a name matches without regard to case", kChain, {}, "MINER", true},
        Ready_Case{"a name without a row", kChain, {}, "dragon", false},
        Ready_Case{"an empty name", kChain, {}, "", false},
        Ready_Case{"a switched-off row", {Row("miner", "day 1", false)}, {}, "miner", false},
        // The previous day of day 2 is the last row of day 1 or without a day.
        Ready_Case{"day 2 after a later row without a day", {Row("miner", "day 1"), Row("map", ""), Row("boar", "day 2")},
                   {"miner"}, "boar", false},
        Ready_Case{"day 2 after it", {Row("miner", "day 1"), Row("map", ""), Row("boar", "day 2")}, {"map"}, "boar", true},
        // With two rows of one day the later one is the day's row, for the exemption too.
        Ready_Case{"the later row of the day is exempt", {Row("miner", "day 1"), Row("throne", "day 2"), Row("museum", "day 2")},
                   {}, "throne", true},
        Ready_Case{"the later row of the day is not", {Row("miner", "day 1"), Row("museum", "day 2"), Row("throne", "day 2")},
                   {}, "museum", false},
        // A trigger that names no day reads as no day: never held back.
        Ready_Case{"a trigger without a number", {Row("miner", "day 1"), Row("boar", "day three")}, {}, "boar", true}),
    [](const ::testing::TestParamInfo<Ready_Case>& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(DailyUnlockTriggers, ATriggerReadiesOnceWhenItsDayHasComeAndLogsABadTriggerOnce) {
    testing_support::Driver driver;
    testing_support::LogCapture log;
    Unlock_List list;
    list.datas = {Row("miner", "day 1"), Row("boar", "day 3"), Row("throne", "day x")};
    game::Save save;
    int raised = 0;
    Daily_Unlocks::onReadyToUnlock.Add([&](const std::string&) { ++raised; });
    save.dayStackForDaily = 2;
    save.unlockedFeatures = {"miner"};
    EXPECT_FALSE(Daily_Unlocks::ReadyWhenDue(save, list, Unlock_List::Unlock_Type::boar)) << "day 3 not yet";
    EXPECT_FALSE(Daily_Unlocks::ReadyWhenDue(save, list, Unlock_List::Unlock_Type::miner)) << "unlocked";
    save.dayStackForDaily = 3;
    // Boar's day 2 has no row of its own: nothing to wait for.
    EXPECT_TRUE(Daily_Unlocks::ReadyWhenDue(save, list, Unlock_List::Unlock_Type::boar));
    EXPECT_FALSE(Daily_Unlocks::ReadyWhenDue(save, list, Unlock_List::Unlock_Type::boar)) << "ready";
    EXPECT_EQ(save.readyToUnlockedFeatures, std::vector<std::string>{"boar"});
    EXPECT_EQ(raised, 1);
    for (int day = 0; day < 5; ++day) list.GetData(day);
    EXPECT_EQ(list.datas[2].m_UnlockDay(), -1);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("day x") != std::string::npos; }),
              1)
        << "one line for the bad trigger, however often it is read";
}

}  // namespace
