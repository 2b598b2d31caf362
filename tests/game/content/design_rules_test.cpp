// Settings, stamina, unlocks and offers: chances are chances, timers run, ranges are ordered,
// and the lists are in the order their lookups walk them.
#include <algorithm>
#include <map>
#include <string>

#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "tests/game/content/content_fixture.h"

namespace content_check {
namespace {

using game::Currency_Type;
using game::Worker_Group_Type;

// Adds nothing to ContentTest; it only gives these tests their group name. They read the settings
// through gs() and the design tables through db().
class DesignRules : public ContentTest {};

TEST_F(DesignRules, ChancesTimersAndRangesOfTheSettings) {
    const game::GameSettingData& g = gs();
    // The name stands beside the value so that a failure says which setting is off. A new chance
    // setting goes unchecked until it is added to this table.
    const struct {
        const char* name;
        float value;
    } chances[] = {{"dinosaurP", g.dinosaurP}, {"birthP", g.birthP}, {"stumpP", g.stumpP}, {"L5P", g.L5P}, {"L4P", g.L4P},
                   {"L3P", g.L3P}, {"L2P", g.L2P}, {"newHouseP", g.newHouseP}, {"chanceToGatherMarble", g.chanceToGatherMarble},
                   {"houseUpgradeChance", g.houseUpgradeChance}, {"wisemanChance", g.wisemanChance},
                   {"newcomerAcceptedChanceToAppearOnNextRound", g.newcomerAcceptedChanceToAppearOnNextRound},
                   {"newcomerDeclinedChanceToNotAppearOnNextRound", g.newcomerDeclinedChanceToNotAppearOnNextRound},
                   {"L2Require", g.L2Require}, {"L3Require", g.L3Require},
                   {"stoneBuild_discoveryPercentage", g.stoneBuild_discoveryPercentage},
                   {"marbleBuild_discoveryPercentage", g.marbleBuild_discoveryPercentage}};
    // Both bounds are inclusive, so 0 (never) and 1 (always) pass. EXPECT lets the loop go on
    // after a bad value, and one run reports them all.
    for (const auto& c : chances) {
        EXPECT_GE(c.value, 0) << c.name;
        EXPECT_LE(c.value, 1) << c.name << " is a share from 0 to 1";
    }
    // These two are written in percent, not as shares: 25 means a quarter here, while in the table
    // above it would fail.
    for (float percent : {g.rewardedRequestChance, g.chanceToBuildStoneOrMarbleDecoration}) EXPECT_LE(percent, 100);
    // Hunts of higher levels are rarer, and the tier-3 upgrade needs more of the map than tier 2.
    EXPECT_TRUE(g.L2P <= g.L3P && g.L3P <= g.L4P && g.L4P <= g.L5P);
    // Equal values pass, in which case both tiers open at the same share of the map.
    EXPECT_LE(g.L2Require, g.L3Require);
    const struct {
        const char* name;
        float value;
    } timers[] = {{"timerToAddNewStep", g.timerToAddNewStep}, {"birthingTimer", g.birthingTimer},
                  {"merchantShowTimer", g.merchantShowTimer}, {"wisemanCooldown", g.wisemanCooldown},
                  {"wisemanSpeedCooldown", g.wisemanSpeedCooldown}, {"wisemanTimeOut", g.wisemanTimeOut},
                  {"wisemanSuperSpeedTimer", g.wisemanSuperSpeedTimer}, {"aggressiveBeastSpawnTimer", g.aggressiveBeastSpawnTimer},
                  {"iapWorkersTimer", g.iapWorkersTimer}, {"reviewManTimeToSpawn", g.reviewManTimeToSpawn},
                  {"reviewManStayTimer", g.reviewManStayTimer}, {"dungeonCooldown", g.dungeonCooldown},
                  {"firstRewardedRequest", g.firstRewardedRequest}, {"rewardedRequestTimeOut", g.rewardedRequestTimeOut},
                  {"secondAndLaterRewardedRequest", g.secondAndLaterRewardedRequest}, {"workerBaseSpeed", g.workerBaseSpeed},
                  {"timeToHideMenu", g.timeToHideMenu}};
    // The bound is strict, so a timer of 0 fails as well. workerBaseSpeed is a speed rather than a
    // time, but it needs the same bound and so shares the table.
    for (const auto& t : timers) EXPECT_GT(t.value, 0) << t.name;
    // For this pair and the ones below, equal ends pass and stand for a fixed value; only a
    // minimum above its maximum fails.
    EXPECT_LE(g.wisemanAdditionalCooldownMin, g.wisemanAdditionalCooldownMax);
    EXPECT_LE(g.wisemanSpeedAdditionalCooldownMin, g.wisemanSpeedAdditionalCooldownMax);
    EXPECT_LE(g.wisemanRewardMin, g.wisemanRewardMax);
    EXPECT_LE(g.minDropRange, g.maxDropRange);
    EXPECT_TRUE(g.smallHouseCapacityLv1 <= g.smallHouseCapacityLv2 && g.smallHouseCapacityLv2 <= g.smallHouseCapacityLv3);
    EXPECT_TRUE(g.largeHouseCapacityLv1 <= g.largeHouseCapacityLv2 && g.largeHouseCapacityLv2 <= g.largeHouseCapacityLv3);
    EXPECT_GT(g.maxWorkerInitial, 0);
    EXPECT_GT(g.maxWorkerPerGroup, 0);
    // The pile picture steps up at five growing amounts.
    EXPECT_EQ(g.totalResourcesAmountTiers.size(), 5u);
    // is_sorted lets equal neighbours through: 10, 10, 20 passes and 10, 30, 20 fails.
    EXPECT_TRUE(std::is_sorted(g.totalResourcesAmountTiers.begin(), g.totalResourcesAmountTiers.end()));
    // The match is exact and in lower case, so "Food" fails just as an unknown word does.
    for (const std::string& word : {g.explorerCurrencyCost, g.explorerRequestCurrencyCost})
        EXPECT_TRUE(word == "food" || word == "gem" || word == "wood" || word == "stone" || word == "marble") << word;
    const float speeds[] = {g.workerActionSpeedMultiplierWoodcutter, g.workerActionSpeedMultiplierMiner,
                            g.workerActionSpeedMultiplierHarvester,  g.workerActionSpeedMultiplierBuilder,
                            g.workerActionSpeedMultiplierFarmer,     g.workerActionSpeedMultiplierHunter,
                            g.workerActionSpeedMultiplierExplorer};
    for (float s : speeds) EXPECT_GT(s, 0) << "the action time is divided by it";
}

// The bands must descend from at least 1 to exactly 0, which leaves no fill between full and empty
// without a band. Percents of 1, 0.5, 0 pass; 0.9, 0.5, 0 fail at the front, because a group at
// 0.95 would lie above the first band.
TEST_F(DesignRules, StaminaBandsCoverEveryFillFromFullToEmpty) {
    const game::Stamina_List& s = db().stamina_List;
    // This has to stop the test: front() and back() on an empty list are undefined.
    ASSERT_FALSE(s.datas.empty());
    EXPECT_GE(s.datas.front().percent, 1.0f) << "a full group must find its band";
    EXPECT_EQ(s.datas.back().percent, 0.0f) << "the last band is the out-of-stamina band";
    for (std::size_t i = 0; i < s.datas.size(); ++i) {
        // Ids are the position plus one, so the first band is 1. A band put in the middle means
        // renumbering those after it.
        EXPECT_EQ(s.datas[i].staminaId, static_cast<int>(i) + 1);
        // The first band has no neighbour before it, and i is unsigned, so i - 1 would wrap round
        // to a huge index.
        if (i > 0) {
            EXPECT_LT(s.datas[i].percent, s.datas[i - 1].percent) << "bands run from full to empty";
        }
    }
    for (int boxes : {s.boxDatas.woodcutter, s.boxDatas.harvester, s.boxDatas.miner, s.boxDatas.builder, s.boxDatas.farmer,
                      s.boxDatas.hunter})
        EXPECT_GE(boxes, s.staminaBoxPerRequest) << "a full group must afford one request";
    for (float minutes : {s.restTimeSmallHouseLv1, s.restTimeSmallHouseLv2, s.restTimeSmallHouseLv3, s.restTimeLargeHouseLv1,
                          s.restTimeLargeHouseLv2, s.restTimeLargeHouseLv3})
        EXPECT_GT(minutes, 0);
    // A round lasts rest time x (1 - speed / 100): the fastest house must still take time.
    const float fastest = s.healSpeed_House_Marble + s.houseHealingMaxUpgradePerTier *
                                                         std::max(s.smallHouseHealSpeedBonusPerUpgrade, s.largeHouseHealSpeedBonusPerUpgrade);
    // At 100 the factor in that formula reaches 0 and above it turns negative. With marble at 40
    // and five upgrades of 10, fastest is 90 and a round still lasts a tenth of the rest time.
    // Marble can stand for the other materials because the next check keeps it the highest, and
    // the larger bonus covers both house sizes.
    EXPECT_LT(fastest, 100);
    EXPECT_TRUE(s.healSpeed_House_Wood <= s.healSpeed_House_Stone && s.healSpeed_House_Stone <= s.healSpeed_House_Marble);
    EXPECT_LE(s.gemCostToLv2, s.gemCostToLv3);
}

// Two passes: first each unlock type must find its row, then the rows' days must form a chain from
// 1 without gaps or doubles.
TEST_F(DesignRules, UnlockRowsParseAndTheDaysChain) {
    const game::Unlock_List& list = db().unlock_List;
    // The walk counts from 0 to portal, so it relies on portal being the last type. A type placed
    // after it would not be looked up here.
    for (int t = 0; t <= static_cast<int>(game::Unlock_List::Unlock_Type::portal); ++t) {
        const char* name = game::Unlock_List::NameOf(static_cast<game::Unlock_List::Unlock_Type>(t));
        const auto* row = list.GetData(static_cast<game::Unlock_List::Unlock_Type>(t));
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->unlockFeature, name) << "the saved list compares names exactly";
    }
    // An ordered set serves both checks: insert reports a day used twice, and the first and last
    // elements give the ends of the chain.
    std::set<int> days;
    bool dayOneSeen = false;
    for (const auto& row : list.datas) {
        const int day = row.m_UnlockDay();
        EXPECT_TRUE(day > 0 || row.trigger.empty()) << row.unlockFeature << ": trigger '" << row.trigger << "' is no day";
        // The day-1 lookup also matches rows without a day and takes the last match.
        if (day == 1) dayOneSeen = true;
        // A row without a day reads as -1. If it stood after the day-1 row, the lookup for day 1
        // would return it instead.
        if (day == -1) {
            EXPECT_FALSE(dayOneSeen) << row.unlockFeature << " without a day stands after the day-1 row";
        }
        // Rows out of use and rows without a day take no place in the chain, so their titles and
        // notifications are not checked either.
        if (!row.isUse || day < 0) continue;
        EXPECT_TRUE(days.insert(day).second) << "two features on day " << day;
        EXPECT_FALSE(row.title.empty()) << row.unlockFeature;
        for (const auto& n : row.notifications) {
            EXPECT_FALSE(n.notification.empty()) << row.unlockFeature;
            // An empty reward is fine, the notification then gives nothing; otherwise it must be
            // the uid of an existing drop.
            EXPECT_TRUE(n.reward.empty() || std::any_of(db().resources_Drop_Datas.begin(), db().resources_Drop_Datas.end(),
                                                        [&](const auto& d) { return d.uid == n.reward; }))
                << row.unlockFeature << " rewards " << n.reward;
        }
    }
    // A day's feature waits for the day before: with a gap the later days never come.
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(*days.begin(), 1);
    // The days are distinct and start at 1, so the last one equals their number exactly when none
    // is missing: 1, 2, 3 gives 3 and 3, while 1, 2, 4 gives 4 against 3.
    EXPECT_EQ(*days.rbegin(), static_cast<int>(days.size()));
}

// Thirty days of play in which every trigger fires each day and every announcement is confirmed
// at once: each used feature comes on its own day, and the rows nothing readies (the treasure
// and the map) hold no later day back.
TEST_F(DesignRules, TheUnlockChainRunsThroughThirtyDays) {
    using T = game::Unlock_List::Unlock_Type;
    using Events = game::Daily_Unlocks;
    const game::Unlock_List& list = db().unlock_List;
    game::Save save;
    std::map<std::string, int> unlockedOn;
    // It holds the save by reference, so its answer changes as soon as a feature is pushed below.
    const auto unlocked = [&](T t) { return game::Unlock_List::IsUnlocked(save.unlockedFeatures, &list, t); };
    for (int day = 1; day <= 30; ++day) {
        save.dayStackForDaily = day;
        std::size_t before = 0;
        // One unlock can make another possible on the same day: the museum is tried only after the
        // explorer is unlocked, which takes a further pass. The day ends with a pass that adds
        // nothing, and it must end, since a feature is pushed at most once.
        do {
            before = save.unlockedFeatures.size();
            // The portal's own trigger tests no day; a portal is finished late, so here from its day.
            for (T t : {T::miner, T::stamina, T::boar, T::throne, T::iap, T::explorer, T::museum, T::dungeon, T::portal})
                if (t != T::museum || unlocked(T::explorer)) Events::ReadyWhenDue(save, list, t);
            // The test never empties the ready list, so unlockedOn filters out names already
            // handled and keeps their first day. The push goes to a different list than the one
            // being walked, which keeps the loop valid.
            for (const std::string& f : save.readyToUnlockedFeatures)
                if (!unlockedOn.count(f)) {
                    unlockedOn[f] = day;
                    save.unlockedFeatures.push_back(f);
                }
        } while (save.unlockedFeatures.size() != before);
    }
    for (const auto& row : list.datas) {
        if (row.unlockFeature.empty()) continue;
        const bool readied = row.isUse && row.unlockFeature != "treasure" && row.unlockFeature != "map";
        if (!readied) {
            EXPECT_FALSE(unlockedOn.count(row.unlockFeature)) << row.unlockFeature << " has no trigger";
            continue;
        }
        // Stopping here also protects the map: reading a missing name with [] on the next line
        // would insert it with day 0 and raise the size that bounds the last loop.
        ASSERT_TRUE(unlockedOn.count(row.unlockFeature)) << row.unlockFeature << " never unlocked in 30 days";
        // A row without a day gives -1, which max turns into 1, so it is expected on the first
        // day; a row of day 5 is expected on day 5.
        EXPECT_EQ(unlockedOn[row.unlockFeature], std::max(1, row.m_UnlockDay())) << row.unlockFeature;
    }
    // Every day up to the last names a row that can be readied.
    for (int day = 1; day <= static_cast<int>(unlockedOn.size()); ++day) {
        const auto* row = list.GetData(day);
        ASSERT_NE(row, nullptr) << "day " << day;
        EXPECT_TRUE(row->isUse) << "day " << day << " is " << row->unlockFeature << ", which nothing readies";
    }
}

TEST_F(DesignRules, OffersGrantWhatTheyShow) {
    // Relies on the worker classes being numbered up to Explorer, with anything above it not for
    // hire.
    auto isWorkerClass = [](Worker_Group_Type t) { return static_cast<int>(t) <= static_cast<int>(Worker_Group_Type::Explorer); };
    for (const auto& o : db().iap_Hiring_Board_Datas) {
        EXPECT_TRUE(isWorkerClass(o._class)) << o.uid;
        EXPECT_GT(o.costOrReward, 0) << o.uid;
        EXPECT_EQ(o.currency, Currency_Type::Gem) << o.uid;
    }
    for (const auto& o : db().iap_Gem_Datas) EXPECT_GT(o.costOrReward, 0) << o.uid;
    for (const auto& p : db().iap_Pack_Datas) {
        EXPECT_FALSE(p.datas.empty()) << p.uid;
        EXPECT_LT(p.discountPercentage, 100) << p.uid;
        for (const auto& d : p.datas) {
            // A row grants either a currency (no class) or workers of a class (no currency).
            const bool currencyRow = d._class == Worker_Group_Type::Null && d.currency != Currency_Type::None;
            // The two kinds exclude each other, as one needs a currency and the other needs None.
            // A row with both a class and a currency, or with neither, matches no kind and fails.
            const bool workerRow = d.currency == Currency_Type::None && isWorkerClass(d._class);
            EXPECT_TRUE(currencyRow || workerRow) << p.uid;
            EXPECT_GT(d.costOrReward, 0) << p.uid;
        }
    }
    // This offer and the next are looked up by fixed uid, so renaming either in the data must be
    // followed here.
    EXPECT_NE(db().GetIAPPackData("IAP_001"), nullptr) << "the offer visitor brings the starter pack";
    EXPECT_NE(db().GetIAPOtherData("IAP_018"), nullptr) << "the speed boost switch shows for this offer";
}

}  // namespace
}  // namespace content_check
