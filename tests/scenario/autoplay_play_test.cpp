// The headless player in the real play scene. A village whose every bubble asks for more than
// the storage holds is not stuck for good: the emergency fund sends the advice wise man, the
// player taps him and watches his video, and his gift pays a request again. The same when every
// group is tired and there is no food for a rest: the gift pays the rest. Before stamina unlocks
// the fund sends nobody, and the way out is the harvest, which is free. The starter pack, sold
// for money, is declined once and left to run out, which readies the shop on its day. And a run
// with the same seed replays: the same taps, the same village.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/device_info.h"
#include "engine/platform/files.h"
#include "game/debug/autoplay_player.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"
#include "game/visitors/emergency_fund.h"
#include "game/visitors/iap_starter_pack_panel.h"
#include "game/visitors/wiseman_panel.h"
#include "game/units/request_orders.h"
#include "scenario/map_work.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"
#include "support/visitor_bubble.h"

namespace {

using game::Currency_Type;
using game::Emergency_Fund;
using testing_support::Play_Run;
using testing_support::SecondsUntil;

constexpr Currency_Type kStored[] = {Currency_Type::Wood, Currency_Type::Stone, Currency_Type::Food,
                                     Currency_Type::Marble};

// A run with the player on over automatic ordering, as --autoplay plays; accepts and the fund's
// states noted.
struct Played {
    Play_Run run;
    std::vector<std::string> states;
    int accepts = 0;

    explicit Played(std::uint64_t seed, std::optional<eng::SysTime> now = std::nullopt) : run(now) {
        // The scene is built already: the player joins it as the scene would have placed him.
        run.driver.world().CreateEntity("Autoplay_Player").AddComponent<game::Autoplay_Player>(seed);
        run.settings().isAutomaticOrder = true;
        game::Request_Orders::onRequestPanelAccept.Add(
            [this](const std::string&, const std::string&, int, int) { ++accepts; });
        Emergency_Fund::onEmergencyFundState.Add([this](const std::string& s) { states.push_back(s); });
    }
    bool Saw(const char* state) const {
        for (const std::string& s : states)
            if (s.rfind(state, 0) == 0) return true;
        return false;
    }
};

TEST(AutoplayPlayTest, AVillageThatCannotPayABubbleIsGotOutByTheWiseMansGiftThePlayerTakes) {
    testing_support::TempDataFolder folder;
    Played p(7);
    game::Stamina_List& stamina = p.run.session->design->game_Database->stamina_List;
    stamina.emergencyFundPlayerStuckDuration = 10;
    ASSERT_TRUE(p.run.UntilReady());
    game::King& king = *game::King::Of(p.run.world());
    // Woodcutters only: their work costs food, while a harvest is free.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(king.AddWorker(game::Worker_Group_Type::Woodcutter, king.transform().position(), nullptr,
                                   {.isIAPBought = true}));
    const game::Unlock_List::Data* row =
        p.run.session->design->game_Database->unlock_List.GetData(game::Unlock_List::Unlock_Type::stamina);
    p.run.save().unlockedFeatures.push_back(row->unlockFeature);
    game::Inventory& inventory = p.run.save().GetWorldData()->inventory;
    for (Currency_Type c : kStored) inventory.UseResourcesFromStorage(1000000, c, false);
    p.run.driver.Seconds(1);
    const int acceptsStuck = p.accepts;
    const int tapsStuck = game::Autoplay_Player::Get()->taps;
    int gifts = 0;
    game::Wiseman_Panel::onWatchAds.Add([&gifts](const std::string&) { ++gifts; });

    ASSERT_TRUE(SecondsUntil(p.run.driver, 120, [&] { return p.Saw(Emergency_Fund::kSpawned); }))
        << "the fund sends someone to a village that cannot pay";
    EXPECT_EQ(p.accepts, acceptsStuck) << "nothing could be paid until he came";
    ASSERT_TRUE(SecondsUntil(p.run.driver, 180, [&] { return gifts > 0; }))
        << "the player tapped the wise man and watched his video for the gift";
    EXPECT_GT(game::Autoplay_Player::Get()->taps, tapsStuck);
    const int acceptsBeforeGift = p.accepts;
    EXPECT_TRUE(SecondsUntil(p.run.driver, 120, [&] { return p.accepts > acceptsBeforeGift; }))
        << "the gift pays a request again";
}

void Unlock(Played& p, game::Unlock_List::Unlock_Type type) {
    const game::Unlock_List::Data* row = p.run.session->design->game_Database->unlock_List.GetData(type);
    ASSERT_NE(row, nullptr);
    p.run.save().unlockedFeatures.push_back(row->unlockFeature);
}

void Hire(eng::World& world, game::Worker_Group_Type type, int count) {
    game::King& king = *game::King::Of(world);
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(king.AddWorker(type, king.transform().position(), nullptr, {.isIAPBought = true}));
}

void EmptyStorage(Played& p) {
    game::Inventory& inventory = p.run.save().GetWorldData()->inventory;
    for (Currency_Type c : kStored) inventory.UseResourcesFromStorage(1000000, c, false);
}

TEST(AutoplayPlayTest, EveryGroupTiredWithNoFoodForARestIsGotOutByTheWiseMansGiftAndRests) {
    testing_support::TempDataFolder folder;
    Played p(11);
    p.run.session->design->game_Database->stamina_List.emergencyFundPlayerStuckDuration = 10;
    ASSERT_TRUE(p.run.UntilReady());
    ASSERT_NE(testing_support::BuildAHouse(p.run), nullptr) << "a bed for the rest";
    Unlock(p, game::Unlock_List::Unlock_Type::stamina);
    game::Save_Data& world = *p.run.save().GetWorldData();
    world.freeStaminaRequest = 0;
    Hire(p.run.world(), game::Worker_Group_Type::Woodcutter, 3);
    Hire(p.run.world(), game::Worker_Group_Type::Miner, 2);
    // Every group worked itself out; no food for a rest.
    for (auto& group : world.stamina_Inventory.datas) group.stamina = 0;
    EmptyStorage(p);
    int rests = 0;
    game::Request_Orders::onHealing.Add([&rests](const game::Order&) { ++rests; });
    p.run.driver.Seconds(1);
    ASSERT_EQ(rests, 0);

    ASSERT_TRUE(SecondsUntil(p.run.driver, 180, [&] { return p.Saw(Emergency_Fund::kSpawned); }))
        << "the fund sends someone to a tired village with no food";
    EXPECT_TRUE(SecondsUntil(p.run.driver, 300, [&] { return rests > 0; }))
        << "the wise man's gift pays a tired group's rest";
}

TEST(AutoplayPlayTest, BeforeStaminaTheFundSendsNobodyAndTheFreeHarvestGetsTheVillageOut) {
    testing_support::TempDataFolder folder;
    Played p(13);
    p.run.session->design->game_Database->stamina_List.emergencyFundPlayerStuckDuration = 10;
    ASSERT_TRUE(p.run.UntilReady());
    Hire(p.run.world(), game::Worker_Group_Type::Woodcutter, 3);
    Hire(p.run.world(), game::Worker_Group_Type::Harvester, 1);
    EmptyStorage(p);
    std::vector<std::string> accepted;
    game::Request_Orders::onRequestPanelAccept.Add(
        [&accepted](const std::string& type, const std::string&, int, int) { accepted.push_back(type); });
    auto acceptedA = [&accepted](const char* type) {
        return std::find(accepted.begin(), accepted.end(), type) != accepted.end();
    };

    ASSERT_TRUE(SecondsUntil(p.run.driver, 180, [&] { return acceptedA("Harvester"); }))
        << "a harvest costs nothing, whatever the storage holds";
    EXPECT_TRUE(SecondsUntil(p.run.driver, 300, [&] { return acceptedA("Woodcutter"); }))
        << "the harvest's food pays the woodcutters again";
    EXPECT_TRUE(p.Saw(Emergency_Fund::kStaminaLocked));
    EXPECT_FALSE(p.Saw(Emergency_Fund::kSpawned)) << "before stamina the fund sends nobody";
}

// The player's seed and the game's own draws make the whole run: a second run of the same seed
// on a new game, for one install, leaves the same save byte for byte, tap for tap.
bool Holds(const std::vector<std::string>& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(AutoplayPlayTest, TheStarterPackIsDeclinedOnceAndRunsOutSoTheShopUnlocksOnItsDay) {
    testing_support::TempDataFolder folder;
    eng::SysTime quitAt;
    {
        Played p(5);
        p.run.playUnlocks = true;
        ASSERT_TRUE(p.run.UntilReady());
        game::Save& save = p.run.save();
        int accepts = 0, declines = 0;
        game::IAP_Starter_Pack_Panel::onIAPPanelAccept.Add([&](const std::string&) { ++accepts; });
        game::IAP_Starter_Pack_Panel::onIAPPanelDecline.Add([&](const std::string&) { ++declines; });
        save.GetWorldData()->iapWorkerTimer = 0;  // the offer visitor's gate opens
        ASSERT_TRUE(SecondsUntil(p.run.driver, 300, [&] { return declines > 0; })) << "the player answered";
        // His bubble comes back while the offer runs; the player leaves it alone and pays nothing.
        p.run.driver.Seconds(60);
        EXPECT_EQ(declines, 1);
        EXPECT_EQ(accepts, 0);
        EXPECT_FALSE(save.iap_Inventory.IsBought("IAP_001"));
        game::Base_Timer_Inventory::Data* offer = save.iap_Inventory.GetData("IAP_001");
        ASSERT_NE(offer, nullptr);
        offer->timeLeft = 1;
        p.run.driver.Seconds(5);
        EXPECT_TRUE(offer->isTimeOut);
        EXPECT_FALSE(Holds(save.readyToUnlockedFeatures, "iap")) << "day 1 holds the shop back";
        // The days before the shop's went by with their news taken.
        save.dayStackForDaily = 5;
        for (const char* f : {"miner", "stamina", "boar", "throne"})
            for (auto* list : {&save.readyToUnlockedFeatures, &save.unlockedFeatures})
                if (!Holds(*list, f)) list->push_back(f);
        quitAt = p.run.driver.clock().UtcNow();
        p.run.driver.Quit();
        p.run.driver.Frames(1);
    }
    Played p(5, quitAt + std::chrono::seconds(30));
    p.run.playUnlocks = true;
    ASSERT_TRUE(p.run.UntilReady());
    EXPECT_TRUE(Holds(p.run.save().readyToUnlockedFeatures, "iap")) << "the run-out offer readies it on its day";
    EXPECT_TRUE(SecondsUntil(p.run.driver, 300, [&] { return Holds(p.run.save().unlockedFeatures, "iap"); }))
        << "the player took the day's news";
}

TEST(AutoplayPlayTest, TheSameSeedReplaysTheSameRunByteForByte) {
    struct End {
        int taps = 0, accepts = 0;
        std::string save;
    };
    auto play = [](std::uint64_t seed) {
        testing_support::TempDataFolder folder;
        testing_support::LogCapture log;
        folder.files().WriteText(eng::DeviceInfo::kInstallIdFile,
                                 std::string(eng::DeviceInfo::kInstallIdLength, 'a') + "\n");
        End end;
        {
            Played p(seed);
            eng::Random::Global().Seed(seed);
            EXPECT_TRUE(p.run.UntilReady());
            p.run.driver.Seconds(240);
            end.taps = game::Autoplay_Player::Get()->taps;
            end.accepts = p.accepts;
            p.run.driver.Quit();
            p.run.driver.Frames(1);
        }
        end.save = folder.files().ReadText(game::Save::kSaveFile).value_or("");
        return end;
    };
    const End first = play(11), again = play(11);
    EXPECT_GT(first.taps, 0) << "the player tapped something in four minutes";
    EXPECT_GT(first.accepts, 0);
    EXPECT_EQ(first.taps, again.taps);
    EXPECT_EQ(first.accepts, again.accepts);
    ASSERT_FALSE(first.save.empty());
    EXPECT_EQ(first.save, again.save);
}

}  // namespace
