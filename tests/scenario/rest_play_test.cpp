// Tired workers rest and come back under automatic ordering, on world 1 with the shipped design:
// stamina unlocked, a house built, a group of woodcutters hired. The group works until it is out
// of stamina, the panel switches it to rest, each worker rests in a temporary group of its own at
// the house, and they come back full and work again. No group is left stuck or split off. The
// figures are printed for the note.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/core/random.h"
#include "game/foundation/game_database.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/foundation/unlock_list.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/house_queue.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"
#include "game/units/stamina.h"
#include "game/units/worker.h"
#include "game/world/building_built.h"
#include "game/world/object_resources.h"
#include "scenario/map_work.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Worker_Group;
using game::Worker_Group;
using game::Worker_Group_Type;
using testing_support::BuildAHouse;
using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 2718;
constexpr double kRunSeconds = 420;
// A group still resting when the run ends (another group's rest may fill the house's beds first)
// or back late gets this long to come back and ask again.
constexpr double kGraceSeconds = 120;

class RestPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};


TEST_F(RestPlayTest, ATiredGroupRestsAtTheHouseAndComesBackToWork) {
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    game::Stamina_List& stamina = run.session->design->game_Database->stamina_List;
    stamina.restTimeSmallHouseLv1 = 0.5f;  // half a minute's round, so the run stays short
    ASSERT_TRUE(run.UntilReady());
    // A purse that pays for every request of the run: what is under test is not the price.
    for (game::Currency_Type c : {game::Currency_Type::Wood, game::Currency_Type::Food})
        run.save().GetWorldData()->inventory.StoreResourcesInStorage(5000, c);
    const game::Unlock_List::Data* row = run.session->design->game_Database->unlock_List.GetData(
        game::Unlock_List::Unlock_Type::stamina);
    ASSERT_NE(row, nullptr);
    run.save().unlockedFeatures.push_back(row->unlockFeature);
    game::Save_Data& world = *run.save().GetWorldData();
    world.freeStaminaRequest = 0;
    ASSERT_NE(BuildAHouse(run), nullptr);
    game::King* king = game::King::Of(run.world());
    ASSERT_NE(king, nullptr);
    game::Worker* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        game::Worker* w = king->AddWorker(Worker_Group_Type::Woodcutter, king->transform().position(),
                                          nullptr, {.isIAPBought = true});
        ASSERT_NE(w, nullptr);
        if (!first) first = w;
    }
    auto* group = dynamic_cast<Worker_Group*>(first->m_NormalWorkerGroup());
    ASSERT_NE(group, nullptr);
    game::Stamina* groupStamina = game::Stamina::Of(*group);
    ASSERT_NE(groupStamina, nullptr);

    int rests = 0, acceptsAfterRest = 0, splitMost = 0;
    double restAt = -1, backAt = -1;
    game::Request_Orders::onHealing.Add(
        [&](const game::Order& o) {
            if (o.Group() != group) return;
            ++rests;
            restAt = run.driver.world().time().time;
        });
    game::Request_Panel::onRequestPanelAccept.Add([&](const std::string&, const std::string&, int, int) {
        game::Request_Panel* panel = game::Request_Panel::Of(run.world());
        if (panel && panel->Group() == group && backAt >= 0) ++acceptsAfterRest;
    });
    const double start = run.driver.world().time().time;
    auto waitingForWork = [&] { return rests > 0 && (backAt < 0 || acceptsAfterRest == 0); };
    for (double t = 0; t < kRunSeconds || (waitingForWork() && t < kRunSeconds + kGraceSeconds); t += 1) {
        run.driver.Seconds(1);
        splitMost = std::max(splitMost, static_cast<int>(group->workersTemporary.size()));
        if (rests > 0 && backAt < 0 && group->workersTemporary.empty() && group->WorkerCount() == 3)
            backAt = run.driver.world().time().time;
    }
    const int staminaLeft = groupStamina->m_StaminaInventory() ? groupStamina->m_StaminaInventory()->stamina : -1;
    std::printf("rests %d, split at most %d, rest at %.0f s, back at %.0f s, accepts after the rest %d, "
                "stamina now %d of %d, temporary groups left %zu\n",
                rests, splitMost, restAt - start, backAt - start, acceptsAfterRest, staminaLeft,
                groupStamina->m_MaxStamina(), game::King_Groups::Of(run.driver.world()).temporary_Groups.size());

    for (const auto& g : game::King_Groups::Of(run.driver.world()).temporary_Groups)
        if (auto* w = g ? g->m_FirstWorkers() : nullptr)
            std::printf("still resting or healing: %s of %s\n", w->entity().name().c_str(),
                        w->m_NormalWorkerGroup() ? w->m_NormalWorkerGroup()->entity().name().c_str() : "?");
    ASSERT_GE(rests, 1) << "the group ran out of stamina and was sent to rest";
    EXPECT_EQ(splitMost, 3) << "every worker rested in a temporary group of its own";
    ASSERT_GE(backAt, 0) << "the workers came back";
    EXPECT_GE(acceptsAfterRest, 1) << "and went back to work";
    for (const auto& g : game::King::Of(run.world())->m_worker_Groups()) {
        ASSERT_TRUE(g);
        EXPECT_FALSE(g->isUsingRequestPanel) << g->entity().name();
    }
}

}  // namespace
