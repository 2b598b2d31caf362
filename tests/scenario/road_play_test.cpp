// The explorer's road, played by the headless player over automatic ordering: from a save made
// just before each step, a start (and the next day's, where the step ends on a new day) with the
// player on takes the step. The explorer is hired in a full village, the museum ruin is ordered
// and stands restored the next day, a dungeon is taken down, the portal is worked and pays its
// token the next day, and the token opens the second world and takes the village there. And an
// explorer with nothing left in the newest world goes back for a dungeon's finds in the first.
// A player told to stay keeps the village in its world, token in hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "game/debug/autoplay_player.h"
#include "game/exploration/dungeon.h"
#include "game/exploration/portal.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/king.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Save;
using testing_support::Play_Run;

// Game seconds a start may play before its part of the step must be done.
constexpr double kPlayLimit = 900;
constexpr double kLookEvery = 1;

// The features of the first days, confirmed; the day count is the last one's.
void Unlocked(Play_Run& run, std::initializer_list<const char*> features, int day) {
    for (const char* f : features) {
        run.save().readyToUnlockedFeatures.push_back(f);
        run.save().unlockedFeatures.push_back(f);
    }
    run.save().dayStackForDaily = day;
}

constexpr std::initializer_list<const char*> kBeforeExplorer = {"miner", "stamina", "boar", "throne", "iap"};

void GrantExplorer(Play_Run& run) {
    game::King_Explorer_Worker_Holder::OfKing(run.world())->GrantBoughtExplorer();
    run.save().GetWorldData()->inventory.StoreResourcesInStorage(1000, game::Currency_Type::Food);
}

void MuseumOpen(Play_Run& run) {
    Unlocked(run, {"miner", "stamina", "boar", "throne", "iap", "explorer", "museum"}, 7);
    run.save().GetWorldData()->museum_Inventory.isOrderToBuild = true;
    GrantExplorer(run);
}

template <class Place>
void Uncover(Play_Run& run) {
    for (Place* place : run.driver.world().FindAll<Place>())
        place->fog_Of_War_Object_SetActive->SetRendererActive(true, false);
}

struct Road_Step {
    const char* name;
    std::function<void(Play_Run&)> before;  // the save just before the step, in a first start
    std::function<bool(Save&)> played;      // what the player does on the step's day
    std::function<bool(Save&)> ended;       // after the next day's start; null: played ends it
};

void PrintTo(const Road_Step& step, std::ostream* os) {
    *os << step.name;
}

bool HasExplorer(Save& s) {
    return s.GetWorldData() && s.GetWorldData()->explorerWorkers.GetWorkerCountWithExtra() > 0;
}
bool MuseumOrdered(Save& s) {
    return s.GetWorldData() && s.GetWorldData()->museum_Inventory.isOrderToBuild;
}
bool Has(const std::vector<std::string>& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

void TokenInHand(Play_Run& run) {
    MuseumOpen(run);
    Unlocked(run, {"dungeon", "portal"}, 9);
    run.save().portalToken = 1;
}

const Road_Step kSteps[] = {
    {"the_explorer_is_hired_in_a_full_village",
     [](Play_Run& run) {
         game::King& king = *game::King::Of(run.world());
         // Bought workers are let in past the capacity check, so the village fills to its last bed.
         for (int i = 0; i < 100 && !king.IsWorkersFull(); ++i)
             king.AddWorker(game::Worker_Group_Type::Woodcutter, king.transform().position(), nullptr,
                            {.isIAPBought = true});
         ASSERT_TRUE(king.IsWorkersFull());
         Unlocked(run, kBeforeExplorer, 6);
         run.save().unlockedFeatures.push_back("explorer");
         run.save().readyToUnlockedFeatures.push_back("explorer");
         run.save().gem = 100;
     },
     HasExplorer, nullptr},
    {"the_hired_explorer_restores_the_museum_by_the_next_day",
     [](Play_Run& run) {
         Unlocked(run, {"miner", "stamina", "boar", "throne", "iap", "explorer"}, 6);
         GrantExplorer(run);
     },
     MuseumOrdered, [](Save& s) { return MuseumOrdered(s) && Has(s.unlockedFeatures, "museum"); }},
    {"the_open_museum_sends_the_explorer_down_a_dungeon",
     [](Play_Run& run) {
         MuseumOpen(run);
         Uncover<game::Dungeon>(run);
     },
     [](Save& s) {
         for (const game::Dungeon_Inventory::Data& d : s.dungeon_Inventory.datas)
             if (d.deadCount > 0) return true;
         return false;
     },
     nullptr},
    {"the_explorer_works_the_portal_which_pays_a_token_the_next_day",
     [](Play_Run& run) {
         MuseumOpen(run);
         Unlocked(run, {"dungeon"}, 8);
         Uncover<game::Portal>(run);
     },
     [](Save& s) {
         const game::Portal_Inventory::Data* record = s.portal_Inventory.GetData(1);
         return record && record->isWorking;
     },
     [](Save& s) { return s.portalToken >= 1; }},
    {"the_token_opens_the_second_world_and_the_village_travels_there", TokenInHand,
     [](Save& s) { return s.currentWorld == 1; }, nullptr},
    {"the_explorer_goes_back_to_the_first_world_for_the_finds_its_dungeon_holds",
     [](Play_Run& run) {
         MuseumOpen(run);
         Unlocked(run, {"dungeon", "portal"}, 10);
         Uncover<game::Dungeon>(run);
         // The second world open and entered, its explorer hired, its museum open, and the road
         // out of it waiting: its portal restored, no token left.
         Save& save = run.save();
         save.portal_Inventory.AddData(1);
         save.portal_Inventory.Unlock(1);
         save.portal_Inventory.AddData(2);
         save.portal_Inventory.GetData(2)->isUnlockedFake = true;
         save.InitializeWorldData(1, 0);
         game::Save_Data& second = *save.GetWorldData(1);
         second.inventory.StoreResourcesInStorage(1000, game::Currency_Type::Food);
         second.explorerWorkers.AddWorker(game::Worker_Group_Type::Explorer, false, "0", "", false, false,
                                          "");
         second.museum_Inventory.isOrderToBuild = true;
         save.currentWorld = 1;
     },
     [](Save& s) { return s.currentWorld == 0; }, nullptr},
};

struct Road_Play {
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
    eng::SysTime left{};

    void Leave(Play_Run& run) {
        run.driver.Quit();
        run.driver.Frames(1);
        left = run.driver.clock().UtcNow();
    }
    // A first start that leaves the save just before a step.
    void Prepare(const std::function<void(Play_Run&)>& before) {
        Play_Run run;
        run.playUnlocks = true;
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        before(run);
        if (::testing::Test::HasFatalFailure()) return;
        run.driver.Frames(2);
        Leave(run);
    }
    // A start at `at` with the player on, played until `done` holds (or the limit).
    bool PlayUntil(eng::SysTime at, const std::function<bool(Save&)>& done, bool stays = false) {
        Play_Run run(at);
        run.playUnlocks = true;
        run.settings().isAutomaticOrder = true;
        if (!run.UntilReady()) return false;
        run.driver.world().CreateEntity("Autoplay_Player").AddComponent<game::Autoplay_Player>(5, stays);
        bool reached = done(run.save());
        for (double t = 0; t < kPlayLimit && !reached; t += kLookEvery) {
            run.driver.Seconds(kLookEvery);
            reached = done(run.save());
        }
        Leave(run);
        return reached;
    }
};

class RoadPlayTest : public ::testing::TestWithParam<Road_Step>, protected Road_Play {};

TEST_P(RoadPlayTest, ThePlayerTakesTheNextStep) {
    const Road_Step& step = GetParam();
    Prepare(step.before);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PlayUntil(left + std::chrono::minutes(10), step.played)) << "the step's day";
    if (!step.ended) return;
    EXPECT_TRUE(PlayUntil(left + std::chrono::hours(24), step.ended)) << "the next day";
}

INSTANTIATE_TEST_SUITE_P(Cases, RoadPlayTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<Road_Step>& info) {
                             return std::string(info.param.name);
                         });

class StayingPlayerTest : public ::testing::Test, protected Road_Play {};

TEST_F(StayingPlayerTest, KeepsTheVillageInItsWorldWithTheTokenInHand) {
    Prepare(TokenInHand);
    if (HasFatalFailure()) return;
    const auto left_world = [](Save& s) { return s.currentWorld != 0 || s.portalToken != 1; };
    EXPECT_FALSE(PlayUntil(left + std::chrono::minutes(10), left_world, true))
        << "the token is kept and the second world left shut";
}

}  // namespace
