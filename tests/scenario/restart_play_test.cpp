// Leaving the game in the middle of work and coming back, in the real play scene on world 1: two
// woodcutters quit holding their loads bring them home after the restart and their group takes
// the next cut; a cut recorded when the game was left and caught up an hour later has its wood
// carried home, and nobody is left holding a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/foundation/save.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"
#include "game/units/worker.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Currency_Type;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 2828;
constexpr int kLoad = 4;

int Wood(game::Save& save) {
    const game::Inventory& inv = save.GetWorldData()->inventory;
    return inv.GetOnTheFloorResourceType(Currency_Type::Wood) + inv.GetStorageAmount(Currency_Type::Wood);
}

// Two woodcutters hired by the King into one group, standing home with nothing to do.
game::Worker_Group& HireTwoWoodcutters(Play_Run& run) {
    game::King* king = game::King::Of(run.world());
    const eng::Vec3 home = king->transform().position();
    game::Worker* first =
        king->AddWorker(Worker_Group_Type::Woodcutter, home, nullptr, {.isIAPBought = true});
    game::Worker* second =
        king->AddWorker(Worker_Group_Type::Woodcutter, home, nullptr, {.isIAPBought = true});
    EXPECT_TRUE(first && second);
    auto* group = dynamic_cast<game::Worker_Group*>(first->m_WorkerGroup());
    EXPECT_EQ(second->m_WorkerGroup(), group);
    return *group;
}

std::vector<game::Worker*> MembersOf(const game::Worker_Group& g) {
    std::vector<game::Worker*> list;
    for (int i = 0; i < g.WorkerCount(); ++i)
        if (game::Worker* w = g.WorkerAt(static_cast<std::size_t>(i))) list.push_back(w);
    return list;
}

std::vector<game::Worker*> Woodcutters() {
    std::vector<game::Worker*> list;
    for (const auto& ref : game::King_Groups::Of(eng::World::Current()).worker_Groups)
        if (auto* g = dynamic_cast<game::Worker_Group*>(ref.get()); g && g->worker_Group_Type == Worker_Group_Type::Woodcutter)
            for (game::Worker* w : MembersOf(*g)) list.push_back(w);
    return list;
}

bool NobodyCarries(const std::vector<game::Worker*>& workers) {
    for (game::Worker* w : workers)
        if (w->m_ObjectInventory().currentResources > 0) return false;
    return true;
}

void Quit(Play_Run& run) {
    run.driver.Quit();
    run.driver.Frames(1);
}

TEST(RestartPlayTest, WoodcuttersRestoredWithTheirLoadsDeliverThemAndCutAgain) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(kSeed);
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        game::Worker_Group& group = HireTwoWoodcutters(run);
        for (int i = 0; i < 30 && !group.IsAllWorkersIdle(); ++i) run.driver.Seconds(1);
        for (game::Worker* w : MembersOf(group)) w->m_ObjectInventory().StoreResource(kLoad, Currency_Type::Wood);
        Quit(run);
    }
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    int cuts = 0;
    game::Request_Orders::onRequestPanelAccept.Add(
        [&](const std::string& type, const std::string& kind, int, int) { cuts += type == "Woodcutter" && kind == "cutWood"; });
    ASSERT_TRUE(run.UntilReady());
    const std::vector<game::Worker*> restored = Woodcutters();
    ASSERT_EQ(restored.size(), 2u);
    for (game::Worker* w : restored) ASSERT_EQ(w->m_ObjectInventory().currentResources, kLoad);
    // Frame by frame: each load leaves its worker in one go, and the King's wood grows by it then.
    int delivered = 0;
    for (int frame = 0; frame < 60 * 120 && !NobodyCarries(restored); ++frame) {
        std::vector<int> loads;
        for (game::Worker* w : restored) loads.push_back(w->m_ObjectInventory().currentResources);
        const int before = Wood(run.save());
        run.driver.Frames(1);
        for (std::size_t i = 0; i < restored.size(); ++i)
            if (loads[i] == kLoad && restored[i]->m_ObjectInventory().currentResources == 0) {
                ++delivered;
                EXPECT_GE(Wood(run.save()) - before, kLoad) << "put down at the King";
            }
    }
    EXPECT_EQ(delivered, 2);
    for (int i = 0; i < 180 && cuts == 0; ++i) run.driver.Seconds(1);
    EXPECT_GT(cuts, 0) << "the group signals ready again and takes a cut";
}

TEST(RestartPlayTest, ACutCaughtUpAnHourLaterHasItsWoodCarriedHome) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(kSeed);
    eng::SysTime quitAt;
    std::vector<std::string> targets;
    {
        Play_Run run;
        run.settings().isAutomaticOrder = true;
        ASSERT_TRUE(run.UntilReady());
        HireTwoWoodcutters(run);
        const game::Save_Work_Lists& works = run.save().GetWorldData()->save_Work_Lists;
        const auto recordedCut = [&]() -> const game::Save_Work_Lists::WorkData* {
            for (const auto& w : works.datas)
                if (w.worker_Group_Type == Worker_Group_Type::Woodcutter) return &w;
            return nullptr;
        };
        for (int i = 0; i < 300 && !recordedCut(); ++i) run.driver.Seconds(1);
        const game::Save_Work_Lists::WorkData* cut = recordedCut();
        ASSERT_NE(cut, nullptr) << "the woodcutters took a cut";
        for (const auto& row : cut->resourceDatas) targets.push_back(row.uid);
        quitAt = run.driver.clock().UtcNow();
        Quit(run);
    }
    // Back an hour later, ordering nothing: whatever wood shows up is the catch-up's.
    Play_Run run(quitAt + std::chrono::seconds(3600));
    ASSERT_TRUE(run.UntilReady());
    int carriedAtStart = 0;
    for (const auto& record : run.save().GetWorldData()->save_Workers.datas) carriedAtStart += record.carriedAmount;
    const int before = Wood(run.save());
    // Every target the hour felled, and what it still owed when the game was left.
    std::vector<game::Object_Resources*> felled;
    for (game::Object_Resources* node : run.driver.world().FindAll<game::Object_Resources>())
        if (std::find(targets.begin(), targets.end(), node->m_UID()) != targets.end() && !node->m_IsAlive())
            felled.push_back(node);
    ASSERT_FALSE(felled.empty()) << "an hour fells the first target";
    for (game::Object_Resources* node : felled) EXPECT_EQ(node->m_CurrentDropped(), node->maxDrop) << node->m_UID();

    const std::vector<game::Worker*> woodcutters = Woodcutters();
    const auto& pickups = run.save().GetWorldData()->resources_Drop_Inventory.datas;
    EXPECT_FALSE(pickups.empty()) << "the felled trees dropped their wood";
    for (int i = 0; i < 300 && !(pickups.empty() && NobodyCarries(woodcutters)); ++i) run.driver.Seconds(1);
    EXPECT_TRUE(pickups.empty()) << "every pickup was collected";
    EXPECT_TRUE(NobodyCarries(woodcutters));
    EXPECT_GT(Wood(run.save()), before + carriedAtStart) << "the felled trees' wood reached the King";
    // Then the woodcutters wait at home for their next request, every pickup queue empty.
    auto* group = dynamic_cast<game::Worker_Group*>(woodcutters.front()->m_WorkerGroup());
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < 60 && !group->IsAllWorkersIdle(); ++i) run.driver.Seconds(1);
    EXPECT_TRUE(group->IsAllWorkersIdle());
    for (game::Worker* w : woodcutters) EXPECT_TRUE(w->m_PickUpDatas().empty());
}

}  // namespace
