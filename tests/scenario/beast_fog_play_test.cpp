// Beasts under the fog of world 1: a boar placed out in the fog is hidden and stays where it
// stands; a worker walking by shows it, its key goes into the fog record without widening the
// map or counting as discovered, and it wanders. Dead, it hides for good until it comes back, and
// comes back shown only beside something shown. After a restart a boar where the recorded one
// stood shows at once.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/world.h"
#include "game/foundation/save.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_respawn.h"
#include "game/units/king.h"
#include "game/units/worker_command.h"
#include "game/units/worker.h"
#include "game/world/fog_of_war_object_set_active.h"
#include "game/world/fog_of_war_revealer.h"
#include "game/world/object_resources.h"
#include "scenario/play_run.h"
#include "support/temp_data_folder.h"

namespace {

using game::Beast;
using testing_support::Play_Run;

// A point on the walkable ground about d units from the origin, out past the start's clearing,
// the first found turning from the given angle.
eng::Vec3 OutInTheFog(eng::World& world, float d, float from = 0) {
    eng::NavHit hit;
    for (float a = from; a < from + 6.28f; a += 0.2f) {
        const eng::Vec3 p{d * std::cos(a), 0, d * std::sin(a)};
        if (world.Service<eng::NavMesh>().SamplePosition(p, 0.05f, hit)) return hit.position;
    }
    return {d, 0, 0};
}

Beast& PlaceBoar(Play_Run& run, eng::Vec3 at) {
    eng::Entity* body = run.driver.world().Instantiate("Beast_Boar");
    EXPECT_NE(body, nullptr);
    body->transform().SetPosition(at);
    return *body->GetComponent<Beast>();
}

bool Hidden(Beast& b) {
    const game::Fog_Of_War_Object_SetActive* fog = b.m_FogOfWarObjectSetActive();
    return fog && !fog->m_IsActive() && !b.spriteRenderer->enabled() && !b.spriteRendererShadow->enabled();
}

bool Recorded(Play_Run& run, const std::string& key) {
    return run.save().GetWorldData()->fog_Of_War_Inventory.IsHadData(key);
}

TEST(BeastFogPlay, ABoarHidesUnderTheFogUntilAWorkerPassesAndIsRememberedAfterARestart) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(3131);
    eng::Vec3 at;
    std::string key;
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(2);
        game::King* king = game::King::Of(run.world());
        ASSERT_NE(king, nullptr);
        const float farest = run.save().GetWorldData()->farestDistance;
        at = OutInTheFog(run.driver.world(), farest + 6);
        Beast& boar = PlaceBoar(run, at);
        run.driver.Frames(2);
        ASSERT_FALSE(boar.m_IsDead());
        key = boar.m_UID();
        EXPECT_TRUE(Hidden(boar)) << "out in the fog";
        EXPECT_FALSE(Recorded(run, key));
        run.driver.Seconds(6);
        EXPECT_EQ(boar.transform().position(), at) << "a hidden beast does not count its idle down";

        // A worker walks up to it; within a second of coming within 2 units it shows it.
        game::Worker* walker = king->AddWorker(game::Worker_Group_Type::Woodcutter,
                                               king->transform().position(), nullptr, {.isIAPBought = true});
        ASSERT_NE(walker, nullptr);
        run.driver.Seconds(2);
        walker->m_ObjectCommand()->OrderToMove(at + eng::Vec3{1.2f, 0, 0}, nullptr, 0.1f);
        for (int i = 0; i < 90 && Hidden(boar); ++i) run.driver.Seconds(0.5);
        ASSERT_FALSE(Hidden(boar)) << "the walker never showed it";
        EXPECT_LE(eng::Vec3::Distance(walker->transform().position(), at), game::Worker::kFogRevealRadius + 0.5f);
        EXPECT_TRUE(Recorded(run, key));
        run.driver.Seconds(10);
        EXPECT_NE(boar.transform().position(), at) << "shown, it wanders";

        // A beast's record neither widens the map nor counts as discovered: it keys itself anew at
        // every start.
        const float farestNow = run.save().GetWorldData()->farestDistance;
        Beast& far = PlaceBoar(run, OutInTheFog(run.driver.world(), farestNow + 20, 1.57f));
        run.driver.Frames(2);
        ASSERT_TRUE(Hidden(far));
        const float discovered = king->king_Discovery.GetDiscoveryPercentage();
        far.m_FogOfWarObjectSetActive()->RevealIfNeed();
        EXPECT_TRUE(Recorded(run, far.m_UID()));
        EXPECT_EQ(king->king_Discovery.GetDiscoveryPercentage(), discovered);
        EXPECT_EQ(run.save().GetWorldData()->farestDistance, farestNow);

        // Dead it hides for good; back from death it stays hidden until something shows it. (Placed
        // by hand, it comes back as a spawned one does.)
        auto& respawn = boar.entity().AddComponent<game::Beast_Respawn>();
        respawn.beast = &boar;
        boar.beast_Respawn = &respawn;
        boar.TakeDamage(boar.m_Hp(), nullptr, nullptr);
        ASSERT_TRUE(boar.m_IsDead());
        EXPECT_TRUE(Hidden(boar));
        game::Fog_Of_War_Object_SetActive& boarFog = *boar.m_FogOfWarObjectSetActive();
        eng::Collider& reach = *boarFog.fog_Of_War_Revealer->m_collider;
        EXPECT_FALSE(boarFog.bodyCollider->enabled()) << "nothing touches a dead beast";
        EXPECT_FALSE(reach.enabled()) << "a dead beast's revealer reaches nothing";
        boar.m_FogOfWarObjectSetActive()->RevealIfNeed();
        EXPECT_TRUE(Hidden(boar)) << "a dead beast is not shown again";
        run.driver.Seconds(1.5);
        walker->transform().SetPosition(king->transform().position());
        // Away from where the walker went (it shows what it passes).
        respawn.RespawnNoTimer(OutInTheFog(run.driver.world(), farest + 12, 3.14f), false);
        run.driver.Frames(2);
        EXPECT_FALSE(boar.m_IsDead());
        EXPECT_TRUE(Hidden(boar)) << "revived, away from anything shown";
        EXPECT_TRUE(boarFog.bodyCollider->enabled()) << "revived, a passing worker touches it again";
        EXPECT_TRUE(reach.enabled()) << "revived, its revealer reaches again";
        boar.m_FogOfWarObjectSetActive()->RevealIfNeed();
        EXPECT_FALSE(Hidden(boar)) << "revived, it can be shown again";
        // Back beside a node the fog shows, it shows at once.
        game::Object_Resources* shownNode = nullptr;
        for (game::Object_Resources* node : run.driver.world().FindAll<game::Object_Resources>())
            if (!shownNode && node->m_IsAlive() && node->fog_Of_War_Object_SetActive &&
                node->fog_Of_War_Object_SetActive->m_IsActive())
                shownNode = node;
        ASSERT_NE(shownNode, nullptr);
        boar.TakeDamage(boar.m_Hp(), nullptr, nullptr);
        run.driver.Seconds(1.5);
        respawn.RespawnNoTimer(shownNode->transform().position() + eng::Vec3{1, 0, 0}, false);
        EXPECT_FALSE(boar.m_IsDead());
        EXPECT_FALSE(Hidden(boar)) << "a shown neighbour shows a revived beast";
        run.driver.Quit();
    }
    {
        Play_Run run;
        ASSERT_TRUE(run.UntilReady());
        EXPECT_TRUE(Recorded(run, key));
        Beast& again = PlaceBoar(run, at);
        run.driver.Frames(2);
        EXPECT_EQ(again.m_UID(), key);
        EXPECT_FALSE(Hidden(again)) << "a recorded beast shows at once";
    }
}

// Its pause counts only while its body shows, whatever switches it: hidden again part way through,
// it stands until shown once more, and then wanders as a shown beast does. A pause that missed the
// switch would count on under the fog and walk off.
TEST(BeastFogPlay, ABoarHiddenAgainPartWayThroughItsPauseStandsTillShown) {
    testing_support::TempDataFolder folder;
    eng::Random::Global().Seed(4242);
    Play_Run run;
    ASSERT_TRUE(run.UntilReady());
    run.driver.Frames(2);
    const eng::Vec3 at = OutInTheFog(run.driver.world(), run.save().GetWorldData()->farestDistance + 6);
    Beast& boar = PlaceBoar(run, at);
    run.driver.Frames(2);
    ASSERT_TRUE(Hidden(boar));
    game::Fog_Of_War_Object_SetActive& fog = *boar.m_FogOfWarObjectSetActive();
    for (int round = 0; round < 3; ++round) {
        fog.TemporaryReveal(true);
        run.driver.Frames(30);
        fog.TemporaryReveal(false);
        ASSERT_TRUE(Hidden(boar));
        run.driver.Seconds(8);
        EXPECT_EQ(boar.transform().position(), at) << "round " << round << ": hidden, it does not count on";
    }
    fog.TemporaryReveal(true);
    run.driver.Seconds(10);
    EXPECT_NE(boar.transform().position(), at) << "shown, it wanders";
}

}  // namespace
