// Wild beasts on world 1: at world-ready the map holds the first level's boars, all within the
// first ring; once the opened zones are revealed past the wolves' need, the next accepted hunt
// brings the wolves (and no more boars). A boar killed stays dead through its first second and
// comes back whole at a new place when the hunt's respawn check asks; wounded, it can heal itself.
// A dead beast waits switched off, off the update list, until it is called back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "game/foundation/game_database.h"
#include "game/foundation/save.h"
#include "game/requests/deck_step_runner.h"
#include "game/units/beasts/beast.h"
#include "game/units/beasts/beast_regeneration.h"
#include "game/units/beasts/beast_respawn.h"
#include "game/units/beasts/beast_spawn.h"
#include "game/units/king.h"
#include "game/units/request_orders.h"
#include "game/world/object_resources.h"
#include "game/world/world_controller.h"
#include "scenario/play_run.h"
#include "support/orders.h"
#include "support/temp_data_folder.h"

namespace {

using game::Beast;
using testing_support::Play_Run;

std::vector<Beast*> BeastsOf(eng::World& world, const std::string& uid) {
    std::vector<Beast*> out;
    for (const eng::Ref<Beast>& r : game::King::Of(world)->allBeast)
        if (r && r->beast_Data && r->beast_Data->uid == uid) out.push_back(r.get());
    return out;
}

// The fog reveals the nodes of the open zones for good, one after another, until the discovery
// is past share.
void RevealOpenZones(Play_Run& run, float share) {
    game::Save::Data* data = run.save().GetWorldData();
    game::King_Discovery& discovery = game::King::Of(run.world())->king_Discovery;
    for (game::Object_Resources* node : run.driver.world().FindAll<game::Object_Resources>()) {
        if (discovery.GetDiscoveryPercentage() > share) return;
        data->fog_Of_War_Inventory.AddData(node->m_UID());
    }
}

// A new world-1 game at world-ready, its first beasts set up and registered.
class BeastSpawnPlay : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run.UntilReady());
        run.driver.Frames(2);  // new beasts set themselves up and register
    }

    struct Seeded {
        Seeded() { eng::Random::Global().Seed(2024); }
    };
    testing_support::TempDataFolder folder;
    Seeded seeded;  // before the run, which draws while it builds the scene
    Play_Run run;
};

TEST_F(BeastSpawnPlay, BeastsComeByLevelAsTheMapOpensAndComeBackAfterDeath) {
    game::King* king = game::King::Of(run.world());
    game::Beast_Spawn* spawn = game::Beast_Spawn::Of(run.world());
    ASSERT_TRUE(king && spawn);

    const auto boars = BeastsOf(run.world(), "BEAST_BOAR");
    EXPECT_EQ(static_cast<int>(boars.size()), spawn->lv1InitialSpawnMaxAmount);
    EXPECT_TRUE(BeastsOf(run.world(), "BEAST_WOLF").empty());
    for (Beast* b : boars) {
        const eng::Vec3 p = b->transform().position();
        EXPECT_GE(eng::Vec3::Distance(p, {}), spawn->minRangeLv1);
        EXPECT_LE(std::max(std::abs(p.x), std::abs(p.z)), spawn->maxRangeLv1);
        EXPECT_FALSE(b->m_IsDead());
        EXPECT_EQ(b->m_BeastSpawn(), spawn);
    }
    EXPECT_EQ(king->GetAvailableBeastCount(1), spawn->lv1InitialSpawnMaxAmount);

    // The map opens two more zones and the fog shows them: past the wolves' 8 %.
    for (int i = 0; i < 2; ++i) game::World_Controller::Of(run.world())->King_onNeedMoreZone();
    run.driver.Seconds(1);
    const game::Beast_Spawn_List& table = run.session->design->game_Database->beast_Spawn_List;
    RevealOpenZones(run, table.GetDiscoveryPercentageNeedByLevel(2));
    const float discovery = king->king_Discovery.GetDiscoveryPercentage();
    ASSERT_GT(discovery, table.GetDiscoveryPercentageNeedByLevel(2));
    ASSERT_LT(discovery, table.GetDiscoveryPercentageNeedByLevel(3));
    // An accepted hunt fills up: the wolves come; the boars were full already.
    game::Request_Orders::onOrderOnBeasts.Invoke(testing_support::HuntOf(nullptr, {}));
    run.driver.Frames(2);
    EXPECT_EQ(static_cast<int>(BeastsOf(run.world(), "BEAST_WOLF").size()), spawn->lv1InitialSpawnMaxAmount);
    EXPECT_EQ(static_cast<int>(BeastsOf(run.world(), "BEAST_BOAR").size()), spawn->lv1InitialSpawnMaxAmount);
    // A second fill-up adds nothing.
    game::Request_Orders::onOrderOnBeasts.Invoke(testing_support::HuntOf(nullptr, {}));
    run.driver.Frames(2);
    EXPECT_EQ(static_cast<int>(BeastsOf(run.world(), "BEAST_WOLF").size() + BeastsOf(run.world(), "BEAST_BOAR").size()),
              2 * spawn->lv1InitialSpawnMaxAmount);

    // A boar dies; the check of a short level brings it back only once its second has passed.
    Beast* boar = boars.front();
    const eng::Vec3 diedAt = boar->transform().position();
    boar->TakeDamage(boar->maxHp, nullptr, nullptr);
    ASSERT_TRUE(boar->m_IsDead());
    ASSERT_TRUE(boar->m_BeastRespawn());
    run.driver.Seconds(0.5);
    king->CheckToRespawnBeast(1);
    EXPECT_TRUE(boar->m_IsDead()) << "back before its second was up";
    run.driver.Seconds(0.6);
    EXPECT_TRUE(boar->m_BeastRespawn()->m_IsReadyToRespawn());
    king->CheckToRespawnBeast(1);
    EXPECT_FALSE(boar->m_IsDead());
    EXPECT_EQ(boar->m_Hp(), boar->maxHp);
    EXPECT_NE(boar->transform().position(), diedAt);
    EXPECT_FALSE(boar->m_BeastRespawn()->m_IsReadyToRespawn());
    EXPECT_EQ(static_cast<int>(BeastsOf(run.world(), "BEAST_BOAR").size()), spawn->lv1InitialSpawnMaxAmount) << "known once";

    // A wounded boar heals itself up to full at the rate it is given, then says so once.
    game::Beast_Regeneration* regen = boar->m_BeastRegeneration();
    ASSERT_TRUE(regen);
    boar->TakeDamage(3, nullptr, nullptr);
    int healed = 0;
    regen->StartRegen([&] { ++healed; }, 2);
    run.driver.Seconds(1);
    EXPECT_EQ(healed, 0);
    EXPECT_LT(boar->m_Hp(), boar->maxHp);
    run.driver.Seconds(1);
    EXPECT_EQ(healed, 1);
    EXPECT_EQ(boar->m_Hp(), boar->maxHp);
    run.driver.Seconds(1);
    EXPECT_EQ(healed, 1);
}

TEST_F(BeastSpawnPlay, DeadBeastsWaitSwitchedOffUntilCalledBack) {
    game::King* king = game::King::Of(run.world());
    const auto boars = BeastsOf(run.world(), "BEAST_BOAR");
    ASSERT_GT(static_cast<int>(boars.size()), game::King::kRespawnAtMost);

    for (Beast* b : boars) {
        ASSERT_TRUE(b->isActiveAndEnabled());
        b->TakeDamage(b->maxHp, nullptr, nullptr);
    }
    run.driver.Seconds(2);
    for (Beast* b : boars) EXPECT_FALSE(b->isActiveAndEnabled()) << "a waiting dead beast still updates";

    // The check calls back as many as it may; they live and update again, the rest keep waiting.
    king->CheckToRespawnBeast(1);
    run.driver.Frames(1);
    int back = 0;
    for (Beast* b : boars) {
        EXPECT_EQ(b->isActiveAndEnabled(), !b->m_IsDead());
        if (!b->m_IsDead()) {
            ++back;
            EXPECT_EQ(b->m_Hp(), b->maxHp);
        }
    }
    EXPECT_EQ(back, game::King::kRespawnAtMost);
    EXPECT_EQ(king->GetAvailableBeastCount(1), game::King::kRespawnAtMost);
    EXPECT_EQ(BeastsOf(run.world(), "BEAST_BOAR").size(), boars.size()) << "known once";

    // A second life ends like the first.
    const auto alive = std::find_if(boars.begin(), boars.end(), [](Beast* b) { return !b->m_IsDead(); });
    ASSERT_NE(alive, boars.end());
    (*alive)->TakeDamage((*alive)->maxHp, nullptr, nullptr);
    EXPECT_FALSE((*alive)->isActiveAndEnabled());
}

// Hunters short of prey call the level's dead beasts back first; only what those cannot cover is
// new, so a long game does not gather beasts without end while the killed ones wait.
TEST_F(BeastSpawnPlay, AShortHuntCallsTheDeadBackBeforeAnyNewBeastComes) {
    game::Deck_Step_Runner* deck = game::Deck_Step_Runner::Of(run.world());
    ASSERT_TRUE(deck);
    const auto boars = BeastsOf(run.world(), "BEAST_BOAR");
    ASSERT_FALSE(boars.empty());
    for (Beast* b : boars) b->TakeDamage(b->maxHp, nullptr, nullptr);
    run.driver.Seconds(2);  // dead and ready

    const game::Game_Database& db = *run.session->design->game_Database;
    const int drops = db.GetBeastDropCountByLv(1);
    const int perHunter = db.beast_Spawn_List.GetResourcesPerHunterByLevel(1);
    ASSERT_GT(drops, 0);
    // Hunters enough to want every boar back, and more than there are.
    const int hunters = (static_cast<int>(boars.size()) + 2) * drops / std::max(1, perHunter) + 1;
    const int wanted = (hunters * perHunter + drops - 1) / drops;
    ASSERT_GT(wanted, static_cast<int>(boars.size()));
    deck->CheckBeast(1, hunters);
    run.driver.Frames(2);
    for (Beast* b : boars) EXPECT_FALSE(b->m_IsDead()) << "a dead boar left waiting while new ones came";
    // The rest of the shortage is new boars: the called-back ones are not made again.
    EXPECT_EQ(BeastsOf(run.world(), "BEAST_BOAR").size(), static_cast<std::size_t>(wanted));
}

}  // namespace
