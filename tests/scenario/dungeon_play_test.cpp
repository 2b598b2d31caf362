// Dungeons in the real play scene: once the museum is open the explorer goes into a revealed
// dungeon and comes out with its first artifact; the dungeon then rests and refuses with
// "Cooldown!", and at its daily limit it waits for the next day even when the rest is over. A
// dungeon whose artifacts are all found stands as a stump; cleared, it stays gone at the next
// start.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "game/exploration/dungeon.h"
#include "game/foundation/daily_unlocks.h"
#include "game/foundation/save.h"
#include "game/foundation/save_data.h"
#include "game/presentation/camera_lerp_to_target.h"
#include "game/presentation/not_enough_cost.h"
#include "game/requests/request_panel.h"
#include "game/units/king_explorer_worker_holder.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/units/worker_explorer.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Dungeon;
using game::Request_Panel;
using testing_support::Play_Run;

Dungeon& TheDungeon(Play_Run& run) { return *run.driver.world().FindAll<Dungeon>().front(); }

std::string Toast(eng::World& world) { return game::Not_Enough_Cost::Of(world)->txtDescription->text; }

// The museum open, an explorer hired, food for its jobs.
void OpenMuseumWithExplorer(Play_Run& run) {
    for (const char* f : {"explorer", "museum"}) {
        run.save().readyToUnlockedFeatures.push_back(f);
        run.save().unlockedFeatures.push_back(f);
    }
    game::Save_Data& world = *run.save().GetWorldData();
    world.museum_Inventory.isOrderToBuild = true;
    world.inventory.StoreResourcesInStorage(1000, game::Currency_Type::Food);
    game::King_Explorer_Worker_Holder::OfKing(run.world())->GrantBoughtExplorer();
}

// A tap on the dungeon, the request accepted, the explorer in and out with its find.
void Explore(Play_Run& run, Dungeon& d, int deadCountAfter) {
    game::Camera_Lerp_To_Target::Of(run.world())->ForceSetPositionTo(d.transform().position());
    run.driver.Frames(2);
    ASSERT_TRUE(run.driver.TapObject(d.transform().Find("Tap")->entity()));
    run.driver.Frames(2);
    Request_Panel* panel = Request_Panel::Of(run.world());
    ASSERT_TRUE(panel->IsShow());
    ASSERT_TRUE(panel->isDungeon);
    ASSERT_TRUE(run.driver.TapUI(panel->explorer.btnYes->entity()));
    run.driver.Frames(2);
    for (double t = 0; t < 400 && d.m_DeadCount() < deadCountAfter; t += 0.5) run.driver.Seconds(0.5);
    ASSERT_EQ(d.m_DeadCount(), deadCountAfter) << "explored";
    game::Worker* explorer = game::King::Of(run.world())->king_Explorer_Worker_Holder->workers.front().get();
    for (double t = 0; t < 200 && explorer->m_WorkerExplorer()->isWorking; t += 0.5) run.driver.Seconds(0.5);
    ASSERT_FALSE(explorer->m_WorkerExplorer()->isWorking) << "back out and at the museum";
}

class DungeonPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(DungeonPlayTest, ADungeonRestsAfterEachExplorationAndAtItsDailyLimitWaitsForTheNextDay) {
    Play_Run run;
    run.settings().dungeonCooldown = 20;
    run.settings().dungeonTakeDownPerDay = 2;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    OpenMuseumWithExplorer(run);
    Dungeon& d = TheDungeon(run);
    ASSERT_EQ(d.artifact_Datas.size(), 3u);
    EXPECT_FALSE(d.IsTapable()) << "still under the fog";
    d.fog_Of_War_Object_SetActive->SetRendererActive(true, false);
    d.RefreshBubble();
    EXPECT_TRUE(d.objTakedownBubble->activeSelf());
    EXPECT_EQ(d.spriteRenderer->sprite->name, "dungeon_sealed") << "never explored";
    const float firstHp = d.m_ObjectResources()->m_MaxHp();

    Explore(run, d, 1);
    game::Save_Data& world = *run.save().GetWorldData();
    EXPECT_FALSE(world.museum_Inventory.IsNotHadArtifact(d.artifact_Datas[0]->uid)) << "the first find, in order";
    EXPECT_TRUE(world.museum_Inventory.IsNotHadArtifact(d.artifact_Datas[1]->uid));
    EXPECT_TRUE(d.m_ObjectResources()->m_IsAlive()) << "the node stands again for the next one";
    const game::Dungeon_Inventory::Data& record = *d.m_SaveData();
    EXPECT_EQ(record.uid, d.m_ObjectResources()->m_UID()) << "one key for every record of the dungeon";
    EXPECT_FALSE(record.isWorking);
    if (record.cooldown > 0) {
        EXPECT_FALSE(d.IsTapable());
        EXPECT_EQ(Toast(d.world()), "Cooldown!");
        EXPECT_FALSE(d.objTakedownBubble->activeSelf()) << "no offer while it rests";
    }
    for (double t = 0; t < 30 && record.cooldown > 0; t += 0.5) run.driver.Seconds(0.5);
    ASSERT_LE(record.cooldown, 0) << "the rest runs out on screen";
    EXPECT_EQ(d.spriteRenderer->sprite->name, "dungeon");
    EXPECT_TRUE(d.IsTapable());

    Explore(run, d, 2);
    // The node stands again before the exploration is counted, so the second one was as long as
    // the first; the third takes the extra of one exploration finished before it.
    EXPECT_EQ(d.m_ObjectResources()->m_MaxHp(), firstHp + run.settings().dungeonHpPlusPerArtifactCollect);
    EXPECT_TRUE(record.isDeadWaitNextDay) << "the day's second exploration reaches the limit";
    EXPECT_EQ(record.deadCountToday, 2);
    for (double t = 0; t < 25; t += 0.5) run.driver.Seconds(0.5);
    EXPECT_TRUE(d.objTomorrowBubble->activeSelf());
    EXPECT_FALSE(d.IsTapable()) << "rested, but the day's explorations are used up";
    EXPECT_EQ(Toast(d.world()), "Cooldown!");
    run.save().dungeon_Inventory.NextDay();
    EXPECT_TRUE(d.IsTapable()) << "a new day opens it again";
    EXPECT_EQ(record.deadCount, 2);
}

TEST_F(DungeonPlayTest, ADungeonWithEveryArtifactFoundIsAStumpAndOnceClearedStaysGoneAfterAReload) {
    // One start of the game: ready, played, closed (which saves).
    const auto session = [](const std::function<void(Play_Run&, Dungeon&)>& play) {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(3);
        play(run, TheDungeon(run));
        run.driver.Quit();
        run.driver.Frames(1);
    };
    session([](Play_Run& run, Dungeon& d) {
        OpenMuseumWithExplorer(run);
        for (const game::Artifact_Data* a : d.artifact_Datas) run.save().GetWorldData()->museum_Inventory.CollectArtifact(a->uid);
    });
    session([](Play_Run& run, Dungeon& d) {
        const std::string& key = d.m_ObjectResources()->m_UID();
        ASSERT_TRUE(d.IsStumpRightNow()) << "all its artifacts are found";
        EXPECT_EQ(d.spriteRenderer->sprite->name, "dungeon_stump");
        EXPECT_FALSE(d.objTakedownBubble->activeSelf());
        EXPECT_NE(run.save().GetWorldData()->stump_Inventory.GetData(key, game::Worker_Group_Type::Explorer), nullptr)
            << "the village is to clear it";
        d.m_ObjectResources()->Cleaning(9999, nullptr);
        EXPECT_FALSE(d.IsStumpRightNow()) << "cleared";
        EXPECT_EQ(d.spriteRenderer->sprite, nullptr);
    });
    session([](Play_Run& run, Dungeon& d) {
        ASSERT_NE(d.m_SaveData(), nullptr);
        EXPECT_TRUE(d.m_SaveData()->isVanish);
        EXPECT_FALSE(d.IsStumpRightNow()) << "the cleared stump does not come back";
        EXPECT_EQ(d.spriteRenderer->sprite, nullptr);
        EXPECT_FALSE(d.IsTapable());
        EXPECT_EQ(run.save().dungeon_Inventory.datas.size(), 1u) << "no second record under another key";
        game::Stump_Inventory& stumps = run.save().GetWorldData()->stump_Inventory;
        EXPECT_FALSE(stumps.IsHadUncleanStump()) << "nothing left for a harvester to clear";
        // A feature unlock sets the dungeon up again; a save from before the mend still files the
        // cleared stump, which would hold every harvester's stump request for good.
        stumps.AddData(d.m_ObjectResources()->m_UID(), game::Worker_Group_Type::Explorer);
        run.save().unlockedFeatures.push_back("dungeon");
        game::Daily_Unlocks::onUnlock.Invoke("dungeon");
        EXPECT_FALSE(stumps.IsHadUncleanStump()) << "the cleared dungeon files no stump again";
        EXPECT_FALSE(d.IsStumpRightNow());
    });
}

TEST(DungeonCooldownTextTest, MinutesAndSecondsWithHoursDropped) {
    EXPECT_EQ(Dungeon::CooldownText(42), "42<size=65%>s</size>");
    EXPECT_EQ(Dungeon::CooldownText(65), "1<size=65%>m</size> <size=75%>5</size><size=65%>s</size>");
    EXPECT_EQ(Dungeon::CooldownText(3700), "1<size=65%>m</size> <size=75%>40</size><size=65%>s</size>");
}

}  // namespace
