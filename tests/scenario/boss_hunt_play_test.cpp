// The boss hunt on world 1: the chain's first boss stands under the fog and the King offers no
// boss hunt; a worker walks up and sees it and its key is recorded. After a restart the boss
// shows at once, and with a tenth of the map discovered the hunters' first deal is the boss,
// which automatic ordering accepts as "fightBoss". The hunters fight it down, one of them gets
// its loot and carries it home, the chain counts it and brings on the next boss, and a restart
// keeps all of that.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/requests/deck_step_runner.h"
#include "game/requests/request_panel.h"
#include "game/units/groups/worker_group.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/hunter.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"
#include "game/units/worker.h"
#include "game/units/worker_command.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/map_boss.h"
#include "game/world/object_resources.h"
#include "game/world/world_controller.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Beast;
using testing_support::Play_Run;

constexpr int kHunters = 3;

game::Map_Boss& Chain(Play_Run& run) {
    auto all = run.driver.world().FindAll<game::Map_Boss>();
    EXPECT_EQ(all.size(), 1u);
    return *all.front();
}

Beast* Boss(game::Map_Boss& chain, std::size_t i) {
    return i < chain.boss.size() ? dynamic_cast<Beast*>(chain.boss[i].get()) : nullptr;
}

// The chain's first boss once the world is up and its beasts are set up; null if that failed.
Beast* FirstBossWhenReady(Play_Run& run) {
    if (!run.UntilReady()) return nullptr;
    run.driver.Frames(2);
    return Boss(Chain(run), 0);
}

bool Shown(Beast& b) {
    const game::Fog_Of_War_Object_SetActive* fog = b.m_FogOfWarObjectSetActive();
    return fog && fog->m_IsActive();
}

// The fog shows the nodes of the open zones, nearest first, until the discovery is past share.
void Explore(Play_Run& run, float share) {
    game::King_Discovery& discovery = game::King::Of(run.world())->king_Discovery;
    for (int i = 0; i < 3; ++i) game::World_Controller::Of(run.world())->King_onNeedMoreZone();
    run.driver.Seconds(1);
    auto nodes = run.driver.world().FindAll<game::Object_Resources>();
    std::sort(nodes.begin(), nodes.end(), [](auto* a, auto* b) {
        return a->transform().position().Length() < b->transform().position().Length();
    });
    for (game::Object_Resources* node : nodes) {
        if (discovery.GetDiscoveryPercentage() > share) return;
        if (auto* fog = node->fog_Of_War_Object_SetActive.get()) fog->SetRendererActive(true, false);
    }
}

TEST(BossHuntPlay, ABossOnceSeenIsDealtAsABossHuntFoughtDownByHuntersAndKeptAcrossARestart) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(9090);
    std::string bossKey;
    {
        Play_Run run;
        Beast* boss = FirstBossWhenReady(run);
        ASSERT_NE(boss, nullptr);
        game::King* king = game::King::Of(run.world());
        ASSERT_TRUE(boss->entity().activeInHierarchy());
        bossKey = boss->m_UID();
        game::Save_Data& world = *run.save().GetWorldData();
        EXPECT_FALSE(Shown(*boss)) << "the boss stands under the fog";
        EXPECT_FALSE(world.fog_Of_War_Inventory.IsHadData(bossKey));
        Explore(run, 0.1f);
        ASSERT_GT(king->king_Discovery.GetDiscoveryPercentage(), 0.1f);
        EXPECT_FALSE(king->IsHadAvailableBeast(game::King::kBossLevel, false)) << "an unseen boss is not hunted";

        // A woodcutter walks up to it and sees it.
        game::Worker* walker = king->AddWorker(game::Worker_Group_Type::Woodcutter,
                                               king->transform().position(), nullptr, {.isIAPBought = true});
        ASSERT_NE(walker, nullptr);
        run.driver.Seconds(2);
        const eng::Vec3 bossAt = boss->transform().position();
        walker->m_ObjectCommand()->OrderToMove(bossAt + eng::Vec3{0, 0, -1.5f}, nullptr, 0.1f);
        for (int i = 0; i < 120 && !Shown(*boss); ++i) run.driver.Seconds(1);
        ASSERT_TRUE(Shown(*boss)) << "the walker never saw the boss";
        EXPECT_TRUE(world.fog_Of_War_Inventory.IsHadData(bossKey));
        EXPECT_TRUE(king->IsHadAvailableBeast(game::King::kBossLevel, false));
        run.driver.Quit();
    }
    {
        // After a restart the boss seen before shows at once and is offered.
        Play_Run run;
        game::GameSettingData& settings = run.settings();
        settings.dinosaurP = 0;  // every hunt the deal makes rolls for the boss
        settings.isAutomaticOrder = true;
        Beast* boss = FirstBossWhenReady(run);
        ASSERT_NE(boss, nullptr);
        game::King* king = game::King::Of(run.world());
        EXPECT_EQ(boss->m_UID(), bossKey);
        EXPECT_TRUE(Shown(*boss)) << "a recorded boss shows again";
        EXPECT_TRUE(king->IsHadAvailableBeast(game::King::kBossLevel, false));
        game::Save_Data& world = *run.save().GetWorldData();
        const eng::Vec3 bossAt = boss->transform().position();

        // Hunters are hired; automatic ordering takes their first deal.
        std::vector<int> dealtLevels;
        std::vector<std::string> acceptedKinds;
        game::Beast_List ordered;
        game::Worker_Group* group = nullptr;
        game::Deck_Step_Runner::onAction.Add([&](const game::Request& d) {
            if (group && d.worker_Group.get() == group) dealtLevels.push_back(d.beastLv);
        });
        game::Request_Panel::onRequestPanelAccept.Add([&](const std::string&, const std::string& kind, int, int) {
            game::Request_Panel* panel = game::Request_Panel::Of(run.world());
            if (panel && panel->Group() == group) acceptedKinds.push_back(kind);
        });
        game::Request_Orders::onOrderOnBeasts.Add([&](const game::Order& o) {
            if (o.Group() == group) ordered = o.beasts;
        });
        std::vector<game::Worker*> hunters;
        for (int i = 0; i < kHunters; ++i) {
            hunters.push_back(king->AddWorker(game::Worker_Group_Type::Hunter, king->transform().position(),
                                              nullptr, {.isIAPBought = true}));
            ASSERT_NE(hunters.back(), nullptr);
        }
        group = dynamic_cast<game::Worker_Group*>(hunters.front()->m_WorkerGroup());
        ASSERT_NE(group, nullptr);
        for (int i = 0; i < 120 && ordered.empty(); ++i) run.driver.Seconds(1);
        ASSERT_FALSE(dealtLevels.empty());
        EXPECT_EQ(dealtLevels.front(), game::King::kBossLevel);
        ASSERT_EQ(ordered.size(), 1u);
        EXPECT_EQ(ordered.front().get(), boss);
        ASSERT_FALSE(acceptedKinds.empty());
        EXPECT_EQ(acceptedKinds.back(), "fightBoss");
        EXPECT_TRUE(boss->m_IsMarked());

        // The fight: hunters stand in front of the boss and shoot until it falls.
        auto food = [&] { return world.inventory.GetOnTheFloorResourceType(game::Currency_Type::Food); };
        const int foodBefore = food();
        std::set<game::Worker*> looters;
        int loot = 0;
        Beast::onResourceDropped.Add([&](Beast* b, game::Worker* w) {
            if (b != boss) return;
            ++loot;
            looters.insert(w);
        });
        float closest = 1e9f;
        for (int i = 0; i < 60 * 20 && !boss->m_IsDead(); ++i) {
            run.driver.Seconds(0.1);
            for (game::Worker* h : hunters)
                closest = std::min(closest, eng::Vec3::Distance(h->transform().position(), bossAt));
        }
        std::printf("boss hp %.1f of %.1f, loot %d, closest hunter %.2f\n", boss->m_Hp(), boss->maxHp, loot, closest);
        ASSERT_TRUE(boss->m_IsDead()) << "the hunters never brought the boss down";
        EXPECT_EQ(loot, boss->m_BeastData()->maxDrop);
        ASSERT_EQ(looters.size(), 1u);
        EXPECT_NE(std::find(hunters.begin(), hunters.end(), *looters.begin()), hunters.end())
            << "the loot is the striking hunter's";
        const auto* record = world.map_Boss_Inventory.GetData(run.save().currentWorld);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->bossIndex, 1);
        EXPECT_FALSE(world.save_Damaged_Resources.GetData(bossKey) == nullptr) << "its death is in the save";
        run.driver.Seconds(game::Map_Boss::kNextBossDelay + 0.5);
        ASSERT_NE(Boss(Chain(run), 1), nullptr);
        EXPECT_TRUE(Boss(Chain(run), 1)->entity().activeInHierarchy()) << "the next boss comes on";

        // The hunters carry the loot home to the King's floor.
        auto unclaimed = [&] { return !world.resources_Drop_Inventory.GetDropDatasOfBeast(bossKey).empty(); };
        for (int i = 0; i < 300 && unclaimed(); ++i) run.driver.Seconds(1);
        EXPECT_FALSE(unclaimed()) << "the boss's loot was all picked up";
        for (int i = 0; i < 120 && food() <= foodBefore; ++i) run.driver.Seconds(1);
        EXPECT_GT(food(), foodBefore);
        run.driver.Quit();
    }
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(2);
        game::Map_Boss& chain = Chain(run);
        game::Save_Data& world = *run.save().GetWorldData();
        EXPECT_TRUE(world.fog_Of_War_Inventory.IsHadData(bossKey));
        const auto* record = world.map_Boss_Inventory.GetData(run.save().currentWorld);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->bossIndex, 1);
        EXPECT_FALSE(Boss(chain, 0)->entity().activeInHierarchy()) << "the killed boss stays gone";
        EXPECT_TRUE(Boss(chain, 1)->entity().activeInHierarchy());
        EXPECT_FALSE(game::King::Of(chain.world())->IsHadAvailableBeast(game::King::kBossLevel, false))
            << "the next boss is not seen yet";
    }
}

}  // namespace
