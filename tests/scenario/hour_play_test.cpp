// A game hour on world 1 from a new game, left to automatic ordering (what
// `village --headless --simulate 3600 --auto-order` plays): the first day's feature, the miner,
// is announced and confirmed and stone comes into storage, newcomers walk in and are hired, the
// map's beasts are hunted, the workers cutting their way outwards reveal the map and a zone
// beyond the first four opens, and no group waits five game minutes for a request while work
// for it exists. Nothing is logged as an error. The figures are printed for the closing notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "engine/core/random.h"
#include "game/foundation/game_settings.h"
#include "game/foundation/save.h"
#include "game/requests/deck_queries.h"
#include "game/requests/deck_step_runner.h"
#include "game/requests/request_panel.h"
#include "game/units/king.h"
#include "game/units/worker.h"
#include "game/world/beast_base.h"
#include "game/units/groups/king_groups.h"
#include "game/units/groups/worker_group.h"
#include "scenario/play_run.h"
#include "support/log_capture.h"
#include "support/temp_data_folder.h"

namespace {

using game::Worker_Group;
using game::Worker_Group_Type;
using testing_support::Play_Run;

constexpr std::uint64_t kSeed = 3600;
constexpr double kRunSeconds = 3600;
constexpr double kCheckEvery = 10;
constexpr double kStuckAfter = 5 * 60;  // game seconds without a request while work exists
constexpr int kBeastLevels = 5;
constexpr int kNewWorldLastZone = 3;
constexpr float kFirstRingReach = 18;  // zone 1 reaches this far from the origin

// Whether the deck would find work for a group of this class now.
bool IsWorkFor(Worker_Group& g) {
    game::Deck_Queries q(g.world());
    switch (g.worker_Group_Type) {
        case Worker_Group_Type::Woodcutter:
        case Worker_Group_Type::Harvester: return q.IsHadAvailableCutterResource(g.worker_Group_Type);
        case Worker_Group_Type::Miner: return q.IsHadAvailableStone(g.worker_Group_Type);
        case Worker_Group_Type::Farmer: return q.IsStillHadFarm();
        case Worker_Group_Type::Builder: return q.RequestNeedMoreLand(g.m_FirstWorkers()) || q.GetNextUpgrade();
        case Worker_Group_Type::Hunter:
            for (int level = 1; level <= kBeastLevels; ++level)
                if (q.IsHadAvailableBeast(level)) return true;
            return false;
        default: return false;
    }
}

// Busy with a job, or resting or healing: not waiting for a request.
bool IsOccupied(const Worker_Group& g) {
    return !g.m_IsJobDone() || g.isHealing || g.isHealingStamina || g.isUsingRequestPanel || g.WorkerCount() == 0;
}

class HourPlayTest : public ::testing::Test {
protected:
    testing_support::TempDataFolder folder;
    testing_support::LogCapture log;
};

TEST_F(HourPlayTest, AnHourOfAutomaticOrderingFromANewGame) {
    eng::Random::Global().Seed(kSeed);
    Play_Run run;
    run.settings().isAutomaticOrder = true;
    run.playUnlocks = true;
    ASSERT_TRUE(run.UntilReady());
    const auto now = [&] { return run.driver.world().time().time; };
    std::map<const Worker_Group*, double> waitingSince;  // last request, or first seen
    std::map<std::string, int> accepted;
    int deals = 0, beastsKilled = 0;
    game::Deck_Step_Runner::onAction.Add([&](const game::Request& d) {
        ++deals;
        if (d.worker_Group) waitingSince[d.worker_Group.get()] = now();
    });
    int declined = 0;
    game::Request_Panel::onRequestPanelAccept.Add(
        [&](const std::string&, const std::string& kind, int, int) { ++accepted[kind]; });
    game::Request_Panel::onRequestPanelDecline.Add([&](const std::string&, const std::string&, int, int) { ++declined; });
    game::Beast_Base::onDead.Add([&](game::Beast_Base*) { ++beastsKilled; });

    int stuck = 0, mostStone = 0;
    std::string firstStuck;
    for (double t = 0; t < kRunSeconds; t += kCheckEvery) {
        run.driver.Seconds(kCheckEvery);
        mostStone = std::max(mostStone, run.save().GetWorldData()->inventory.stone_Inventory.m_StorageAmount());
        for (const eng::Ref<Worker_Group>& ref : game::King_Groups::Of(run.driver.world()).worker_Groups) {
            Worker_Group* g = ref.get();
            if (!g) continue;
            auto [it, fresh] = waitingSince.try_emplace(g, now());
            if (IsOccupied(*g)) {
                it->second = now();
                continue;
            }
            if (now() - it->second < kStuckAfter || !IsWorkFor(*g)) continue;
            if (stuck++ == 0)
                firstStuck = g->entity().name() + " at " + std::to_string(static_cast<int>(now())) + " s";
            it->second = now();  // counted once per five minutes
        }
    }

    game::Save_Data& world = *run.save().GetWorldData();
    const int hired = world.save_Workers.GetWorkerCount();
    int accepts = 0;
    for (const auto& [kind, n] : accepted) accepts += n;
    std::printf("hour: %d deals, %d accepts, %d declines, %d workers hired, zone %d, revealed to %.1f (%zu fog records), "
                "%d beasts killed, %d stuck, %zu features unlocked; stored wood %d, food %d, stone %d, at most %d stone\n",
                deals, accepts, declined, hired, world.lastEnabledZone, world.farestDistance,
                world.fog_Of_War_Inventory.datas.size(), beastsKilled, stuck, run.save().unlockedFeatures.size(),
                world.inventory.GetStorageAmount(game::Currency_Type::Wood),
                world.inventory.GetStorageAmount(game::Currency_Type::Food),
                world.inventory.GetStorageAmount(game::Currency_Type::Stone), mostStone);
    for (const auto& [kind, n] : accepted) std::printf("  %s %d\n", kind.c_str(), n);
    for (const auto& w : world.save_Workers.datas) std::printf("  worker %s\n", std::string(game::NameOf(w.worker_Group_Type)).c_str());

    EXPECT_EQ(stuck, 0) << "first: " << firstStuck;
    // The first six fit a new village; later ones need the houses the builders put up.
    EXPECT_GT(hired, run.settings().maxWorkerInitial)
        << "newcomers were hired into the houses built";
    // A new world opens zones 0 to 3, and the next ones open over days (world_controller_test
    // opens one on need): the first hour opens one more at most.
    EXPECT_LE(world.lastEnabledZone, kNewWorldLastZone + 1) << "the zones open over days, not in the first hour";
    EXPECT_GT(world.farestDistance, kFirstRingReach) << "the revealed area grew past the first ring";
    EXPECT_GT(beastsKilled, 0) << "hunters hunted";
    EXPECT_EQ(run.save().unlockedFeatures, std::vector<std::string>{"miner"}) << "the first day's feature";
    EXPECT_GT(mostStone, 0) << "miners' stone reached storage";
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("rror"), std::string::npos) << line;
}

}  // namespace
