// A hunt in the real play scene on world 1: two hired hunters are ordered by the King onto a boar
// near him, hidden under the fog until their attack shows it; they walk up, shoot, cool down and
// shoot again while the boar fights back, the boar dies and drops its loot for the hunter whose
// shot killed it, the hunters carry it home to the King's floor, the group's job ends, the hunters
// are whole again and the boar is free again.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"
#include "game/foundation/save.h"
#include "game/units/groups/worker_group.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_command.h"
#include "game/units/beasts/hunter.h"
#include "game/unit_framework/base_hp_hud.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"
#include "game/units/worker.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "scenario/play_run.h"
#include "support/orders.h"
#include "support/temp_data_folder.h"

namespace {

using game::Object_State;
using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 4242;

// A point on the walkable ground near the King, a few units away.
eng::Vec3 NearTheKing(eng::World& world, eng::Vec3 king) {
    eng::NavHit hit;
    for (float d = 6; d < 14; d += 1)
        for (eng::Vec3 dir : {eng::Vec3{1, 0, 0}, eng::Vec3{-1, 0, 0}, eng::Vec3{0, 0, 1}, eng::Vec3{0, 0, -1}})
            if (world.Service<eng::NavMesh>().SamplePosition(king + dir * d, 0.05f, hit)) return hit.position;
    return king + eng::Vec3{6, 0, 0};
}

TEST(HuntPlayTest, HuntersShootABoarThatFightsBackAndCarryItsLootHome) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    eng::World& world = run.driver.world();
    game::King* king = game::King::Of(world);
    ASSERT_NE(king, nullptr);
    const eng::Vec3 home = king->transform().position();
    game::Worker* first =
        king->AddWorker(game::Worker_Group_Type::Hunter, home, nullptr, {.isIAPBought = true});
    game::Worker* second =
        king->AddWorker(game::Worker_Group_Type::Hunter, home, nullptr, {.isIAPBought = true});
    ASSERT_TRUE(first && second);
    auto* group = dynamic_cast<game::Worker_Group*>(first->m_WorkerGroup());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(second->m_WorkerGroup(), group);
    std::vector<game::Hunter*> hunters;
    for (game::Worker* w : {first, second}) {
        auto* h = w->entity().GetComponent<game::Hunter>();
        ASSERT_NE(h, nullptr) << "a hunter is hired in a hunter's body";
        hunters.push_back(h);
    }
    for (int i = 0; i < 60 && !group->m_IsJobDone(); ++i) run.driver.Seconds(1);

    ASSERT_TRUE(world.HasTemplate("Beast_Boar"));
    eng::Entity* body = world.Instantiate("Beast_Boar");
    ASSERT_NE(body, nullptr);
    auto* boar = body->GetComponent<game::Beast>();
    body->transform().SetPosition(NearTheKing(world, home));
    run.driver.Frames(2);
    ASSERT_FALSE(boar->m_IsDead());
    ASSERT_NE(std::find(king->allBeast.begin(), king->allBeast.end(), boar), king->allBeast.end());
    const game::Fog_Of_War_Object_SetActive* fog = boar->m_FogOfWarObjectSetActive();
    ASSERT_NE(fog, nullptr);
    EXPECT_FALSE(fog->m_IsActive()) << "out of every worker's reach it stands under the fog";

    int loot = 0;
    std::set<game::Worker*> looters;
    game::Beast::onResourceDropped.Add([&](game::Beast* b, game::Worker* w) {
        if (b != boar) return;
        ++loot;
        looters.insert(w);
    });
    game::Save_Data& data = *run.save().GetWorldData();
    const int floorFood = data.inventory.GetOnTheFloorResourceType(game::Currency_Type::Food);
    game::Request_Orders::onOrderOnBeasts.Invoke(testing_support::HuntOf(group, game::Beast_List{boar}));
    EXPECT_TRUE(boar->m_IsMarked());
    EXPECT_FALSE(group->m_IsJobDone());

    // Watch the fight frame by frame: shots, cooldowns, the boar's reply.
    int hunterCooldowns = 0, boarActions = 0;
    bool wasCooling = false, wasActing = false;
    float hpSeen = boar->m_Hp();
    float hunterHpLow = hunters[0]->maxHp;
    int hits = 0;
    bool shownByTheAttack = false;
    for (int frame = 0; frame < 60 * 90 && !boar->m_IsDead(); ++frame) {
        run.driver.Frames(1);
        shownByTheAttack = shownByTheAttack || (fog->m_IsActive() && fog->m_IsOneTimeRevealed());
        const bool cooling = first->m_ObjectState().m_State() == Object_State::State::Cooldown;
        hunterCooldowns += cooling && !wasCooling;
        wasCooling = cooling;
        const bool acting = boar->m_ObjectState().m_State() == Object_State::State::Action;
        boarActions += acting && !wasActing;
        wasActing = acting;
        if (boar->m_Hp() < hpSeen) ++hits;
        hpSeen = boar->m_Hp();
        for (game::Hunter* h : hunters) hunterHpLow = std::min(hunterHpLow, h->m_Hp());
    }
    ASSERT_TRUE(boar->m_IsDead());
    EXPECT_TRUE(shownByTheAttack) << "the hunters' attack showed it";
    EXPECT_FALSE(fog->m_IsActive()) << "dead, it is gone from the map";
    EXPECT_GE(hits, 3);  // a boar of 6 hit points, a hunter's shot of 1
    EXPECT_GE(hunterCooldowns, 2);
    EXPECT_GE(boarActions, 1) << "the boar fought back";
    for (game::Hunter* h : hunters) {
        EXPECT_TRUE(h->projectileInUse.empty());
        EXPECT_LE(h->projectileNotUsed.size(), 1u) << "shots come back to the pool";
    }
    EXPECT_EQ(loot, boar->m_BeastData()->maxDrop);
    ASSERT_EQ(looters.size(), 1u);
    EXPECT_TRUE(*looters.begin() == first || *looters.begin() == second);

    // The loot goes home to the King's floor and the job ends.
    auto home_ = [&] { return group->m_IsJobDone(); };
    for (int i = 0; i < 120 && !home_(); ++i) run.driver.Seconds(1);
    ASSERT_TRUE(home_());
    EXPECT_GT(data.inventory.GetOnTheFloorResourceType(game::Currency_Type::Food), floorFood);
    EXPECT_TRUE(data.resources_Drop_Inventory.GetDropDatasOfBeast(boar->m_UID()).empty());
    EXPECT_FALSE(boar->m_IsMarked());
    for (game::Hunter* h : hunters) EXPECT_FALSE(h->m_IsDead());
    // The boar's reply left its mark, and the end of the hunt makes every hunter whole again.
    EXPECT_LT(hunterHpLow, hunters[0]->maxHp);
    for (game::Hunter* h : hunters) {
        EXPECT_FLOAT_EQ(h->m_Hp(), h->maxHp);
        const game::Beast_HUD* hud = h->m_BeastHUD();
        EXPECT_FALSE(hud && hud->objHpHUD && hud->objHpHUD->activeSelf()) << "its bar is hidden";
    }
}

// Two boars, two hunters: the boar one hunter fights falls to its mate's hit, so the loot is the
// mate's while it is still on the other boar. Every share ends all the same: both boars die,
// every load reaches the King, the job ends and the group asks for its next request.
TEST(HuntPlayTest, AHuntWhoseTargetFallsToAMatesHitEndsAndTheGroupAsksAgain) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(3);
    eng::World& world = run.driver.world();
    game::King* king = game::King::Of(world);
    const eng::Vec3 home = king->transform().position();
    game::Worker* first =
        king->AddWorker(game::Worker_Group_Type::Hunter, home, nullptr, {.isIAPBought = true});
    game::Worker* second =
        king->AddWorker(game::Worker_Group_Type::Hunter, home, nullptr, {.isIAPBought = true});
    ASSERT_TRUE(first && second);
    auto* group = dynamic_cast<game::Worker_Group*>(first->m_WorkerGroup());
    ASSERT_NE(group, nullptr);
    for (int i = 0; i < 60 && !group->m_IsJobDone(); ++i) run.driver.Seconds(1);
    std::vector<game::Beast*> boars;
    for (eng::Vec3 offset : {eng::Vec3{0, 0, 0}, eng::Vec3{2, 0, 0}}) {
        eng::Entity* body = world.Instantiate("Beast_Boar");
        ASSERT_NE(body, nullptr);
        body->transform().SetPosition(NearTheKing(world, home) + offset);
        boars.push_back(body->GetComponent<game::Beast>());
    }
    run.driver.Frames(2);
    int asked = 0;
    game::Worker_Group::onReadyToOrder.Add([&](game::Worker_Group* g, bool) { asked += g == group; });
    game::Request_Orders::onOrderOnBeasts.Invoke(
        testing_support::HuntOf(group, game::Beast_List{boars[0], boars[1]}));

    // Once the first hunter fights a boar, its mate's shot fells that boar.
    auto* firstHunter = first->entity().GetComponent<game::Hunter>();
    auto* secondHunter = second->entity().GetComponent<game::Hunter>();
    for (int i = 0; i < 60 * 60 && !(firstHunter->m_TargetEnemy() && firstHunter->m_TargetEnemy()->m_Hp() < 6); ++i)
        run.driver.Frames(1);
    game::Beast* target = firstHunter->m_TargetEnemy();
    ASSERT_NE(target, nullptr) << "the first hunter took on a boar";
    target->TakeDamage(target->m_Hp(), secondHunter, second);
    ASSERT_TRUE(target->m_IsDead());

    for (int i = 0; i < 240 && !group->m_IsJobDone(); ++i) run.driver.Seconds(1);
    ASSERT_TRUE(group->m_IsJobDone()) << "the hunt ended";
    for (game::Beast* b : boars) EXPECT_FALSE(b->m_IsMarked()) << "no target is left marked";
    for (game::Worker* w : {first, second}) {
        EXPECT_EQ(w->m_ObjectInventory().currentResources, 0) << "every load is home";
        EXPECT_TRUE(w->m_PickUpDatas().empty());
    }
    for (int i = 0; i < 60 && asked == 0; ++i) run.driver.Seconds(1);
    EXPECT_GT(asked, 0) << "the group asks for its next request";
}

}  // namespace
